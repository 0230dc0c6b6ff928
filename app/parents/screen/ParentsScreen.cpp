/*
 * Joins the parents' page to the home screen's signals and puts the parental gate before it.
 * Opening runs from ShowParentScreen through the gate to StatisticData, which shows the cached
 * child at once and asks for fresh statistics; OnStatistics then fills the page a second time from
 * the renewed cache. ShowPlayer is the one place that writes the child's data to the page, and it
 * sends nothing itself, so it can be called at any point.
 */
#include "app/parents/screen/ParentsScreen.h"

#include "app/accounts/avatars/Avatars.h"
#include "app/accounts/gate/BrenzoParentalControl.h"
#include "app/accounts/password/PasswordChecker.h"
#include "app/frame/BrenzoScreenNames.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/home/HomeReports.h"
#include "app/parents/ChildLabels.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/device/Device.h"

namespace brenzo {

// The help page gets the same parent as this screen and not this screen's root, so hiding the root
// does not hide it with it.
ParentsScreen::ParentsScreen(BrenzoHomeGameScreen& home)
    : Component("app/parents/screen/ParentsScreen.qml", home.ParentsPage()),
      _home(home),
      _helpPanel(home.ParentsPage()) {}

void ParentsScreen::OnCreate() {
  _home.ParentsButtonClicked.Subscribe(this, [this] { ShowParentScreen(); });
  _home.ShowMoreClicked.Subscribe(this, [this] { ShowAllGameButton(); });
  // Hides this screen's root and no more: the kids' content and the button that ShowParentScreen
  // hid are not brought back by this class.
  _home.LeftParentScreen.Subscribe(this, [this] { Root().Hide(); });
  _home.WatchParentsScroll(Find<ScrollArea>("ParentsScroll"));

  Find<Button>("BackButton").OnClick(&_home, &BrenzoHomeGameScreen::BackFromParentScreen);
  Find<Button>("ChangeTopicButton").OnClick(&_home, &BrenzoHomeGameScreen::ShowMathlabScreen);
  Find<Button>("SignOutButton").OnClick(&_home, &BrenzoHomeGameScreen::SignOutBtnClick);
  Find<Button>("HelpButton").OnClick(this, [this] { _helpPanel->HelpOpen(); });
  Find<Button>("PrivacyButton").OnClick(this, &ParentsScreen::PrivacyOpen);
  Find<Button>("ChangePasswordButton").OnClick(this, [] {
    // Without a password screen in the menu the press does nothing.
    if (auto* screen = Frame().MenuScreen<PasswordChecker>()) screen->EnableChangePasswordScreen();
  });
}

// With no gate there is nobody to ask, and onPassed is dropped: what lies behind the gate stays
// closed and does not open unasked. The second callback is empty, so nothing has to be undone when
// the gate is not passed. Callers must therefore put every change that needs the gate into
// onPassed.
void ParentsScreen::AskGate(std::function<void()> onPassed) {
  if (auto* gate = BrenzoParentalControl::Instance()) gate->ShowParentalControl(Guard(std::move(onPassed)), [] {});
}

void ParentsScreen::ShowParentScreen() {
  // Reported before the gate, so the event counts presses and not visits; OnStatistics reports the
  // arrival.
  ReportFrom(BrenzoScreenNames::HomeScreen, EventName::HomeScreen_parentsBtnClk);
  AskGate([this] {
    // Stays on while the request runs; OnStatistics turns it off.
    WorkingScreen().ToggleWorkingScreen(true);
    StatisticData();
    _home.KidsContent().Hide();
    _home.KidsScreenParentButton().Hide();
    Root().Show();
    Find<ScrollArea>("ParentsScroll").SetNormalisedPosition({0, 1});
  });
}

void ParentsScreen::StatisticData() {
  // At once, so that no other child's name or figures stay up when the request fails.
  ShowPlayer();
  SendAuthorised(this, &BrenzoDLLManager::GetPlayerStatistics, QString::number(Sdk().GetCurrentPlayerID()))
      .OnSuccess(this, [this] { OnStatistics(); })
      .OnFailure(this, ShowFailNotice);
}

void ParentsScreen::OnStatistics() {
  WorkingScreen().ToggleWorkingScreen(false);
  // The flag is read and cleared in one step, so it holds back one event only. With the flag true,
  // the first answer logs nothing and leaves it false; the next answer logs the arrival.
  if (!std::exchange(Frame().CameFromLogIn, false)) Analytics().LogBrenzoEvent(EventName::HomeScreen_parentsReached);
  ShowPlayer();
}

// Runs before the answer, after it and from OnShown, so it must cope with a cache that has no
// statistics yet; Refresh does so by showing its note.
void ParentsScreen::ShowPlayer() {
  ShowAvatarWithIndex(Account().CurrentPlayerAvatarIndex(), Find<Picture>("Avatar"));
  Find<Label>("PlayerName").SetText(Sdk().GetCurrentPlayerName());
  ShowGrade(Find<Label>("PlayerGrade"), Sdk().GetCurrentPlayerGrade());
  Find<Label>("Email").SetText(Sdk().GetUserEmailID());
  _figures.Refresh();
}

void ParentsScreen::OnHelpClicked() {
  Audio().Play("buttonclick");
  // Shows the page's root directly, since HelpOpen would play the click a second time and report a
  // press on the parents' page.
  AskGate([this] { _helpPanel->Root().Show(); });
}

void ParentsScreen::PrivacyOpen() {
  Audio().Play("buttonclick");
  ReportFrom(BrenzoScreenNames::HomeScreenParent, EventName::ParentScreen_privacyPolicyClk);
  // The path brings its own slash, so SiteUrl has to come without one at its end.
  ThisDevice().OpenUrl(Frame().GetBrenzoSettings().SiteUrl + "/privacy-policy/");
}

void ParentsScreen::ShowAllGameButton() {
  ReportFrom(BrenzoScreenNames::RecommendationContentScreen, EventName::GameRecomScreen_seeall_btn_Clicked);
  // The address is read when the gate has been passed, not when the button is pressed.
  AskGate([] { ThisDevice().OpenUrl(Frame().GetBrenzoSettings().StoreAllGamesUrl); });
}

}  // namespace brenzo
