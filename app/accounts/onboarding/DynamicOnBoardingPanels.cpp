/*
 * Holds what the onboarding pages have in common: building and dropping cards, showing errors, and
 * moving through the flow. The constructor ties each page to the setup controller's data events,
 * and a derived page overrides the handlers for the data it needs. On Continue a page tests its
 * choice, then uses CompletePage to record the step and TurnTo to move on, while GoBack does both
 * for the way back. The manager holds the current page and the progress bar, which the methods
 * here keep in step.
 */
#include "app/accounts/onboarding/DynamicOnBoardingPanels.h"

#include <QRegularExpression>

#include "app/accounts/forms/Forms.h"
#include "app/accounts/onboarding/DynamicOnBoardingManager.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

constexpr double kErrorSeconds = 2;
constexpr double kScrollToReport = 0.8;

}  // namespace

DynamicOnBoardingPanels::DynamicOnBoardingPanels(DynamicOnBoardingManager& manager, const QString& name, int number)
    : Component(manager.Root().Find(name)), panelName(name), panelNumber(number), _manager(manager) {
  // Calling through a pointer to a virtual method still picks the derived page's override, so
  // subscribing here in the base is enough. The text the event carries is dropped.
  const auto hook = [this](Event<QString>& event, void (DynamicOnBoardingPanels::*operation)()) {
    event.Subscribe(this, [this, operation](const QString&) { (this->*operation)(); });
  };
  hook(Frame().GetStartedFetch, &DynamicOnBoardingPanels::GetStartedFetch);
  hook(Frame().GradeDataFetch, &DynamicOnBoardingPanels::GradeDataFetch);
  hook(Frame().PlayerInterestFetch, &DynamicOnBoardingPanels::PlayerInterestFetch);
  hook(Frame().TotalSubjectFetch, &DynamicOnBoardingPanels::TotalSubjectFetch);
  hook(Frame().SignupEmailData, &DynamicOnBoardingPanels::EmailScreenData);
  Frame().OnBoardingCompletedAction.Subscribe(this, [this](bool) { DeleteCards(); });
  Find<Button>("ContinueButton").OnClick(this, &DynamicOnBoardingPanels::OnClickContinue);
}

void DynamicOnBoardingPanels::HandleScreens(bool value) {
  Root().SetVisible(value);
  _manager.SetCurrentPage(this);
}

void DynamicOnBoardingPanels::FillTopBar(int panelNO) { _manager.ShowProgress(panelNO); }

void DynamicOnBoardingPanels::DeleteCards() {
  // The list is emptied before the cards are destroyed, so no pointer to a dead card stays in it
  // and a second completion event finds nothing to do.
  for (const OnBoardingPageSpecific* card : std::exchange(_instantiatedCards, {})) card->Destroy();
}

OnBoardingPageSpecific& DynamicOnBoardingPanels::AddCard(const QString& cardTemplate, const QString& name,
                                                         const QString& title) {
  // The list holds pointers, so the returned reference stays good when more cards are added. It
  // ends with DeleteCards.
  return *_instantiatedCards.emplace_back(
      Create<OnBoardingPageSpecific>("app/accounts/onboarding/" + cardTemplate, Find("Cards"), name, title));
}

void DynamicOnBoardingPanels::LoadPagePicture() {
  for (const QString& url : Sdk().OnboardingImagesURL(DynamicOnBoardingConstant::ONBOARDING, panelName)) {
    LoadOnboardingPicture(this, url, Find<Picture>("PagePicture"));
  }
}

void DynamicOnBoardingPanels::SetLoginText(const QString& key) {
  // A letter must follow the bracket, so "<u>Log in</u>" becomes "Log in" while "a < b" is left as
  // it is.
  static const QRegularExpression kTag("</?[a-zA-Z][^>]*>");
  Find<Button>("LoginLink").SetText(Sdk().LocalizeText(key).remove(kTag));
}

void DynamicOnBoardingPanels::ReportScrollAs(EventName event) {
  Find<ScrollArea>("ScrollView").OnScrolled(this, [this, event](QPointF position) {
    // The strip of the first page runs across; the other pages' cards run down.
    const double way = std::max(position.x(), 1 - position.y());
    // At the start the position is (0, 1), which gives 0. Cards scrolled down to y = 0.15 give
    // 0.85 and pass the mark. The flag is only exchanged once the mark is passed, so smaller
    // movements do not use up the one report.
    if (way > kScrollToReport && !std::exchange(_scrolled, true)) LogVisitorEvent(event);
  });
}

void DynamicOnBoardingPanels::ShowErrorGO(const QString& name) {
  // Stops the timer of an earlier error. Without this, an error shown 1.5 seconds after another
  // would be hidden by the first one's timer after only half a second.
  HideErrorGo();
  _shownError = Find(name);
  _shownError.Show();
  _errorTimer = After(kErrorSeconds, [this] { _shownError.Hide(); });
}

void DynamicOnBoardingPanels::HideErrorGo() {
  _errorTimer.Stop();
  _shownError.Hide();
}

void DynamicOnBoardingPanels::CompletePage(const char* screenName, EventName event, const EventParameters& parameters) {
  FillTopBar(panelNumber);
  // ShowOnBoarding looks this name up at the next start and reopens the page. Turning to the next
  // page is left to the caller.
  BrenzoPlayerPrefs::SavePrefs(DynamicOnBoardingConstant::SAVEDONBOARDINGPANEL, panelName);
  Frame().SetBrenzoPreviousScreen(screenName);
  LogVisitorEvent(event, parameters);
}

void DynamicOnBoardingPanels::GoBack(const char* screenName, EventName event, const QString& previousPage,
                                     EventName reachedEvent) {
  Frame().SetBrenzoPreviousScreen(screenName);
  LogVisitorEvent(event);
  TurnTo(previousPage, reachedEvent);
  // Going back from page 3 opens page 2, with only page 1 behind it: 3 - 2 = 1 completed page.
  FillTopBar(panelNumber - 2);
}

// The name must be one of the manager's pages, since the result of Page is used without a test.
// This page hides its own root instead of calling HandleScreens(false), which would name it the
// current page.
void DynamicOnBoardingPanels::TurnTo(const QString& pageName, std::optional<EventName> reachedEvent) {
  HideErrorGo();
  Root().Hide();
  _manager.Page(pageName)->HandleScreens(true);
  if (reachedEvent) LogVisitorEvent(*reachedEvent);
}

}  // namespace brenzo
