#include "app/accounts/onboarding/ChoicePages.h"

#include "app/accounts/forms/Forms.h"
#include "app/accounts/onboarding/DynamicOnBoardingManager.h"
#include "app/accounts/onboarding/GetStartedAutoScroll.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/AccountFacts.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

using namespace BrenzoPlayerPrefs;
using namespace BrenzoScreenNames;
using namespace DynamicOnBoardingConstant;
using BrenzoConstants::GENERIC_SUBJECT;
using BrenzoConstants::SELECTEDGRADENO;

int NumberAt(const std::vector<int>& numbers, qsizetype index) {
  return index < std::ssize(numbers) ? numbers[index] : 0;
}

bool IsOffered(const QString& subjectIdentifier) {
  return GetIntPrefs(SELECTEDGRADENO) != AccountFacts::kPreschoolGrade ||
         Subject::GetSubjectType(subjectIdentifier) != SubjectType::Programming;
}

QString NameOf(SubjectType subject) {
  constexpr const char* kNames[] = {"Math", "Programming", "PreSchool"};
  return kNames[static_cast<int>(subject)];
}

}  // namespace

// ---- Get started

DynamicOnBoardingGetStarted::DynamicOnBoardingGetStarted(DynamicOnBoardingManager& manager)
    : DynamicOnBoardingPanels(manager, GETSTARTED, 1) {
  Find<Button>("LoginLink").OnClick(this, [] { Frame().ShowLogin(); });
  Create<GetStartedAutoScroll>(Find("ScrollView"));
  ReportScrollAs(EventName::GetStarted_scroll);
}

void DynamicOnBoardingGetStarted::GetStartedFetch() {
  DeleteCards();
  SetLoginText("Onboarding_Purchase_KEY_ALREADY");
  const QStringList urls = Sdk().OnboardingImagesURL(ONBOARDING, panelName);
  const QStringList keys = Sdk().OnboardingKey(ONBOARDING, panelName);
  for (qsizetype i = 0; i < urls.size(); ++i) {
    AddCard("StoryCard.qml", "Story" + QString::number(i), Sdk().LocalizeText(keys.value(i))).LoadPicture(urls[i]);
  }
}

void DynamicOnBoardingGetStarted::OnClickContinue() {
  CompletePage(GetStartedScreen, EventName::GetStarted_btnClk);
  TurnTo(PICKGRADE, EventName::PickGrade_reached);
}

// ---- Grade

DynamicOnBoardingPickGrade::DynamicOnBoardingPickGrade(DynamicOnBoardingManager& manager)
    : DynamicOnBoardingPanels(manager, PICKGRADE, 2) {
  ReportScrollAs(EventName::PickGrade_scroll);
}

void DynamicOnBoardingPickGrade::GradeDataFetch() {
  DeleteCards();
  const QStringList titles = Sdk().AvailableGrades();
  for (qsizetype i = 0; i < titles.size(); ++i) {
    const int grade = NumberAt(Sdk().AvailableGradeInt(), i);
    OnBoardingPageSpecific& card = AddCard("GradeCard.qml", "Grade" + QString::number(grade), titles[i]);
    card.intGrade = grade;
    card.OnChosen([this, &card] {
      HideErrorGo();
      SavePrefs(SelectedGrade, card.Title);
      SavePrefs(SelectedGradeNum, 0);
      SavePrefs(SELECTEDGRADENO, card.intGrade);
    });
    if (HasKey(SelectedGrade) && GetStringPrefs(SelectedGrade) == card.Title) card.CardToggle().SetOn(true);
  }
  LoadPagePicture();
}

void DynamicOnBoardingPickGrade::OnClickContinue() {
  const QString grade = GetStringPrefs(SelectedGrade);
  if (grade.isEmpty()) return ShowErrorGO();
  CompletePage(SelectGradeScreen, EventName::PickGrade_continueClk, {{"selected_grade", grade}});
  TurnTo(INTEREST, EventName::Interests_reached);
}

void DynamicOnBoardingPickGrade::OnClickBack() {
  GoBack(SelectGradeScreen, EventName::PickGrade_backClk, GETSTARTED, EventName::GetStarted_reached);
  _manager.DisableTopBanner();
}

// ---- Interests

DynamicOnBoardingSelectInterest::DynamicOnBoardingSelectInterest(DynamicOnBoardingManager& manager)
    : DynamicOnBoardingPanels(manager, INTEREST, 3) {
  ReportScrollAs(EventName::Interests_scroll);
}

void DynamicOnBoardingSelectInterest::PlayerInterestFetch() {
  DeleteCards();
  _interestIDS.clear();
  const QStringList previous = GetStringPrefs(SelectedInterest).remove(' ').split(',');
  const QStringList urls = Sdk().InterestImagesUrl();
  for (qsizetype i = 0; i < urls.size(); ++i) {
    const int id = NumberAt(Sdk().InterestIDS(), i);
    OnBoardingPageSpecific& card =
        AddCard("InterestCard.qml", "Interest" + QString::number(id), Sdk().InterestDisplayNames().value(i));
    card.Id = id;
    card.LoadPicture(urls[i]);
    card.CardToggle().OnChanged(&card, [this, id](bool on) { GetActiveToggleIntrest(id, on); });
    card.CardToggle().SetOn(previous.contains(QString::number(id)));
  }
}

void DynamicOnBoardingSelectInterest::GetActiveToggleIntrest(int id, bool on) {
  _interestIDS.removeAll(QString::number(id));
  if (on) _interestIDS.append(QString::number(id));
  HideErrorGo();
  SavePrefs(SelectedInterest, _interestIDS.join(','));
}

void DynamicOnBoardingSelectInterest::OnClickContinue() {
  const QString interests = GetStringPrefs(SelectedInterest);
  if (interests.isEmpty()) return ShowErrorGO();
  CompletePage(SelectInterestScreen, EventName::Interests_continueClk, {{"selected_interest", interests}});
  TurnTo(SUBJECTS, std::nullopt);
  _manager.SubjectPage().HandleSubjectToShow();
  if (!GetStringPrefs(SelectedSubject).isEmpty()) return;
  _manager.SubjectPage().ByDefaultSubject();
  LogVisitorEvent(EventName::PickSubject_reached);
}

void DynamicOnBoardingSelectInterest::OnClickBack() {
  GoBack(SelectInterestScreen, EventName::Interests_backClk, PICKGRADE, EventName::PickGrade_reached);
}

// ---- Subject

DynamicOnBoardingSubject::DynamicOnBoardingSubject(DynamicOnBoardingManager& manager)
    : DynamicOnBoardingPanels(manager, SUBJECTS, 4) {
  ReportScrollAs(EventName::PickSubject_scroll);
}

void DynamicOnBoardingSubject::TotalSubjectFetch() {
  DeleteCards();
  const QStringList names = Sdk().AvailableSubjects();
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString identifier = Sdk().AvailableSubjectsIdentifier().value(i);
    OnBoardingPageSpecific& card = AddCard("SubjectCard.qml", "Subject-" + identifier, names[i]);
    card.subjectIdentifier = identifier;
    card.LoadPicture(Sdk().AvailableSubjectsImagesURL().value(i));
    card.OnChosen([this, &card] {
      HideErrorGo();
      SavePrefs(SelectedSubject, card.Title);
      SavePrefs(SelectedSubjectId, card.SubjectId);
      SavePrefs(GENERIC_SUBJECT, card.subjectIdentifier);
    });
    if (HasKey(GENERIC_SUBJECT) && GetStringPrefs(GENERIC_SUBJECT) == identifier) card.CardToggle().SetOn(true);
  }
  LoadPagePicture();
}

void DynamicOnBoardingSubject::HandleSubjectToShow() {
  for (const OnBoardingPageSpecific* card : _instantiatedCards)
    card->Root().SetVisible(IsOffered(card->subjectIdentifier));
}

void DynamicOnBoardingSubject::ByDefaultSubject() {
  if (!_instantiatedCards.empty()) _instantiatedCards.front()->CardToggle().SetOn(true);
}

void DynamicOnBoardingSubject::OnClickContinue() {
  const QString identifier = GetStringPrefs(GENERIC_SUBJECT);
  if (GetStringPrefs(SelectedSubject).isEmpty() || !IsOffered(identifier)) return ShowErrorGO();
  CompletePage(SelectSubjectScreen, EventName::PickSubject_continue,
               {{"selected_subject", NameOf(Subject::GetSubjectType(identifier))}});
  TurnTo(SIGNUPEMAIL, EventName::EnterEmail_reached);
}

void DynamicOnBoardingSubject::OnClickBack() {
  GoBack(SelectSubjectScreen, EventName::PickSubject_back, INTEREST, EventName::Interests_reached);
}

}  // namespace brenzo
