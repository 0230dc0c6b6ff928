/*
 * Lets a grown-up pick a subject tab and a math topic, and sends the choice through _requests.
 * SwitchTo records the tab in _selectedSub and sends nothing; the math tab then changes the
 * subject at once, while the other two wait for SaveTopic. Opening for a math child fetches the
 * subtopic, then the topics, builds the tiles and reveals the panel. Each step of such a chain
 * starts from the success callback of the one before, and failures end in OnFailure.
 * _clickedOnMath keeps the math tab from starting its chain twice.
 */
#include "app/parents/mathlab/MathlabPanel.h"

#include <array>

#include "app/frame/BrenzoScreenNames.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/home/HomeReports.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/flags/BrenzoLangFlags.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

namespace {

// A subject's objects in the template, and the event of its tab.
struct SubjectTab {
  SubjectType subject;
  const char* button;
  const char* page;
  EventName clicked;
};

constexpr std::array<SubjectTab, 3> kTabs{{
    {SubjectType::Math, "MathTab", "MathPage", EventName::Mathlab_Math_Btn_Clicked},
    {SubjectType::Programming, "ProgTab", "ProgPage", EventName::Mathlab_Prog_Btn_Clicked},
    {SubjectType::PreSchool, "ToddlerTab", "ToddlerPage", EventName::Mathlab_Toddler_Btn_Clicked},
}};

}  // namespace

MathlabPanel::MathlabPanel(const Node& parent) : Component("app/parents/mathlab/MathlabPanel.qml", parent) {}

void MathlabPanel::OnCreate() {
  _picker = Create<BrenzoMathLabUIManager>(Root());
  // The maker runs when the flags are first opened and reads _picker, which is therefore created
  // first.
  _flags.emplace(Root(), [this](const Node& place) { return Create<BrenzoLangFlags>(place, _picker->GetImage()); });
  Find<Button>("FlagButton").OnClick(this, [this] { (*_flags)->Open(); });
  for (const SubjectTab& tab : kTabs) {
    Find<Button>(tab.button).OnClick(this, [this, tab] {
      ReportFrom(BrenzoScreenNames::MathLabScreen, tab.clicked);
      SwitchTo(tab.subject);
      // SwitchTo must come first, because the subject change sends _selectedSub.
      if (tab.subject == SubjectType::Math) MathBtnClickFromMathlab();
    });
  }
  Find<Button>("BackButton").OnClick(this, &MathlabPanel::Home);
  Find<Button>("UpdateButton").OnClick(this, &MathlabPanel::SaveTopic);
  Find<Button>("LevelsTop/PlayButton").OnClick(this, &MathlabPanel::StartPlay);
  Find<Button>("LevelsTop/TopicBackButton").OnClick(this, [this] { _header.TopicBack(); });
  _leaveButton.OnClick(this, &MathlabPanel::HideMathlabAndMenuPanels);
}

void MathlabPanel::ShowMathlabPanel() {
  _picker->SetMathlabAvatar();
  _picker->DestroyAllChildGO();
  _leaveButton.Hide();
  _header.ShowTopicTopData();
  const SubjectType subject = Account().SubjectType();
  _clickedOnMath = subject == SubjectType::Math;
  SwitchTo(subject);
  // Coding and preschool children have no topics to wait for, so their page shows at once and no
  // overlay is raised.
  if (!_clickedOnMath) return Reveal();
  WorkingScreen().ToggleWorkingScreen(true);
  ShowMathlabPanel4();
}

void MathlabPanel::ShowMathlabPanel4() {
  _requests.FetchCurrentSubtopic([this] { FetchMathLabData(); });
}

void MathlabPanel::FetchMathLabData() {
  _picker->SubtopicName = Sdk().GetCurrentPlayerSubtopicName();
  // This is the topic's key, which has to be in place before InstantiateTopic looks for the tile
  // to tick. It also discards a tick that was never saved.
  _picker->OperationName = Sdk().GetCurrentPlayerTopicName();
  _requests.FetchMathLabData([this] {
    _picker->InstantiateTopic();
    WorkingScreen().ToggleWorkingScreen(false);
    Reveal();
  });
}

void MathlabPanel::Reveal() {
  Root().Show();
  LearningUI().Toggle(true);
  Analytics().LogBrenzoEvent(EventName::MathLab_reached);
}

void MathlabPanel::SwitchTo(SubjectType subject) {
  _selectedSub = Subject::GetStringFromSubjectType(subject);
  for (const SubjectTab& tab : kTabs) {
    const bool selected = tab.subject == subject;
    Find(tab.page).SetVisible(selected);
    const auto button = Find<Button>(tab.button);
    button.Set("checked", selected);
    // The tab that is already chosen cannot be pressed again, which is why OnFailure switches the
    // math tab back on by hand.
    button.SetSwitchedOn(!selected);
  }
}

void MathlabPanel::MathBtnClickFromMathlab() {
  // A coding child's first tap finds false, sets true and sends the change; a further tap returns
  // here until the flag is cleared, as OnFailure does.
  if (std::exchange(_clickedOnMath, true)) return;
  WorkingScreen().ToggleWorkingScreen(true);
  _requests.ChangeSubject(_selectedSub,
                          [this] { _requests.FetchSubtopicOfNewSubject([this] { FetchMathLabData(); }); });
}

void MathlabPanel::SaveTopic() {
  WorkingScreen().ToggleWorkingScreen(true);
  _clickedOnMath = false;
  const QString subject = Account().CurrentSubject();
  ReportFrom(BrenzoScreenNames::MathLabScreen, EventName::Mathlab_update_Btn_Clicked, {{"selected_subject", subject}});
  // Once a tap on the math tab has changed the cached subject, Update finds both equal and only
  // the topic is left to save.
  if (subject == _selectedSub) return SaveTickedTopic(false);
  // One step after the other: the topic can only be saved once the new subject is the cached one.
  _requests.ChangeSubject(_selectedSub, [this] {
    if (Account().IsPreschoolSelected()) return FinishUpdate(true);
    _requests.FetchSubtopicOfNewSubject([this] { SaveTickedTopic(true); });
  });
}

void MathlabPanel::SaveTickedTopic(bool subjectChanged) {
  const std::optional<QString> key = _picker->TickedTopicKey();
  // Coding arrives here with subjectChanged true and no math topic to save, so it ends in
  // FinishUpdate, which resets the question index.
  if (!key || Account().SubjectType() != SubjectType::Math) return FinishUpdate(subjectChanged);
  _requests.MathlabTopicChange(*key, [this, subjectChanged] {
    _picker->DestroyAllChildGO();
    // The panel is hidden before the subtopic request, so if that fails, OnFailure sees it hidden
    // and leaves for the home panel.
    Root().Hide();
    const QString subtopicId = Sdk().SelectedMathlabTopicID().value_or("");
    if (subtopicId.isEmpty()) return FinishUpdate(subjectChanged);
    _requests.ChangeSubtopic(subtopicId, [this] { HideMathlabAndMenuPanels(); });
  });
}

void MathlabPanel::FinishUpdate(bool changed) {
  if (changed) Account().ResetQuestionIndex();
  HideMathlabAndMenuPanels();
}

void MathlabPanel::HideMathlabAndMenuPanels() {
  Root().Hide();
  // The question panel may be the old subject's, or still hold the series from which the math lab was opened.
  Frame().DestroyandLoadQuestionsPanel(Account().SubjectType());
  if (auto* home = BrenzoHomeGameScreen::Instance()) home->ShowPanel();
}

void MathlabPanel::Home() {
  Audio().Play("buttonclick");
  Analytics().LogBrenzoEvent(EventName::MathLab_backUpdateBtnClk,
                             {{"topic_name", Sdk().GetCurrentPlayerTopicName()},
                              {"subtopic_id", Sdk().GetCurrentPlayerSubtopicID()},
                              {"subtopic_name", Sdk().GetCurrentPlayerSubtopicName()}});
  Play(true);
}

void MathlabPanel::Play(bool goingHome) {
  Audio().Play("buttonclick");
  if (Account().IsProgrammingSelected()) _picker->SavedIDFromMathlab = Sdk().GetDefaultProgSubtopic();
  ChangeSubtopic(goingHome);
  Frame().DestroyandLoadQuestionsPanel(Account().SubjectType());
  // Only hidden, so that they can come back when the request fails. Opening the panel builds new ones.
  _picker->HandleTopicGO(false, false);
  _header.ShowTopics(false);
}

void MathlabPanel::ChangeSubtopic(bool goingHome) {
  WorkingScreen().ToggleWorkingScreen(true);
  const QString& saved = _picker->SavedIDFromMathlab;
  // The condition groups as (goingHome || saved.isEmpty()). With "7" current and "9" saved, the
  // back button sends "7" and the play button "9"; with nothing saved both send "7".
  const QString subtopicId = goingHome || saved.isEmpty() ? Sdk().GetCurrentPlayerSubtopicID() : saved;
  // Opening for a coding or preschool child fetches no subtopic, so there may be none to send.
  if (subtopicId.isEmpty()) {
    Account().ResetQuestionIndex();
    return ChangeSubtopicSuccess();
  }
  const auto report = [subtopicId] {
    ReportFrom(BrenzoScreenNames::MathLabScreen, EventName::MathLab_okBtnClk, {{"subtopic_id", subtopicId}});
  };
  // The report also serves as the callback for a repeated change, so going home logs the event
  // only in that case, while the play button logs it below as well.
  _requests.ChangeSubtopic(
      subtopicId, [this] { ChangeSubtopicSuccess(); }, report);
  if (!goingHome) report();
}

void MathlabPanel::ChangeSubtopicSuccess() {
  Root().Hide();
  if (auto* home = BrenzoHomeGameScreen::Instance()) home->ShowPanel();
  Analytics().LogBrenzoEvent(EventName::HomeScreen_parentsReached);
}

void MathlabPanel::OnFailure(const Failure& failure) {
  // When the first fetch fails, the panel has not been revealed yet, so the home panel is shown in
  // its stead.
  if (!Root().IsVisible()) HideMathlabAndMenuPanels();
  _picker->HandleTopicGO(true, false);
  // A tap on the math tab fetches the topics again, and there is a way out that needs no connection.
  _clickedOnMath = false;
  Find<Button>("MathTab").SetSwitchedOn(true);
  _leaveButton.Show();
  ShowFailNotice(failure);
}

}  // namespace brenzo
