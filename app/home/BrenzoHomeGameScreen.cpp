/*
 * Runs the home screen: it wires the buttons to the start chain and to events for the parents'
 * area, shows the current player, and reports visits and scrolls. The busy overlay ties the parts
 * together, since ShowPanel and ShowGameRecommendation decide when it is released and
 * WaitForHomeScreen counts a visit only once it has gone. Flags in the preferences decide whether
 * the avatar picker covers the page, and flags in the object keep an event from being sent twice.
 * OnCreate has to run before the rest, because it fills the pointers that other methods use
 * unchecked.
 */
#include "app/home/BrenzoHomeGameScreen.h"

#include "app/accounts/avatars/Avatars.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/home/HomeInput.h"
#include "app/home/HomeReports.h"
#include "app/home/entry/FirstPlayerEntry.h"
#include "app/home/games/RecommendedGames.h"
#include "app/home/landing/HomeGameScreen.h"
#include "app/home/rating/AndroidInAppRating.h"
#include "app/home/rating/RatingPrompts.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/downloads/BrenzoDownloadHandler.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/storage/Preferences.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

namespace Screen = BrenzoScreenNames;

constexpr double kReachSeconds = 1;
constexpr double kReturnSeconds = 0.2;
constexpr int kHighestGrade = 5;

// The pages scroll down in portrait and across in landscape.
bool CountsAsScroll(QPointF position) { return (Frame().IsPortraitMode() ? position.y() : position.x()) > 0; }

// The event is logged before DeleteAll, while the stored preferences are still there. The overlay
// goes up before the frame returns to onboarding, so the change of screen happens behind it.
void SignOut() {
  PopUp().HandlePopUp(false);
  ReportFrom(Screen::SignoutScreen, EventName::ParentScreen_signOutConfirmation_okClk);
  Frame().isSignoutBtnClick = true;
  BrenzoPlayerPrefs::DeleteAll();
  WorkingScreen().ToggleWorkingScreen(true);
  Frame().BackToOnboardingScreen();
  Account().RemoveDataFromAppsGroupFolder();
}

void StaySignedIn() {
  ReportFrom(Screen::SignoutScreen, EventName::ParentScreen_signOutConfirmation_noClk);
  Frame().SetBrenzoPreviousScreen(Screen::HomeScreenParent);
}

}  // namespace

BrenzoHomeGameScreen::BrenzoHomeGameScreen(const Node& parent)
    : Component("app/home/BrenzoHomeGameScreen.qml", parent) {}

// The landing page comes first because the recommended games are built inside its list. Saving a
// player in the picker runs UpdateScreen, which counts the visit that was held back while no
// avatar had been stored.
void BrenzoHomeGameScreen::OnCreate() {
  auto* landing = Create<HomeGameScreen>(KidsContent());
  _games = Create<RecommendedGames>(landing->GamesList());
  _games->ShowMoreClicked.Subscribe(this, [this] { RaiseForParents(ShowMoreClicked); });
  _avatarSelection = Create<FirstPlayerEntry>(_homeGameScreen);
  _avatarSelection->PlayerSaved.Subscribe(this, [this] { UpdateScreen(); });

  Find<Button>("LearningButton").OnClick(this, &BrenzoHomeGameScreen::ClickOnLearningButton);
  Find<Button>("PlayButton").OnClick(this, &BrenzoHomeGameScreen::ClosePanel);
  Find<Button>("ParentsButton").OnClick(this, [this] { RaiseForParents(ParentsButtonClicked); });
  Find<Button>("EditPlayerButton").OnClick(this, [this] { RaiseForParents(EditPlayerClicked); });
  OnUserScroll(Find<ScrollArea>("KidsScroll"), this, [this](QPointF position) { KidsScroll(position); });
}

void BrenzoHomeGameScreen::OnStart() {
  if (Prefs().HasKey(BrenzoPlayerPrefs::AvatarShown)) return;
  _avatarSelection->Root().Show();
  // The stored key alone marks the picker as reported, so a later start that still finds it shows
  // the picker without logging again.
  if (Prefs().HasKey(BrenzoConstants::NAMESCREEN)) return;
  LogEvent(EventName::PickAvatar_reached);
  Prefs().SetString(BrenzoConstants::NAMESCREEN, "");
}

// The menu screen is requested before the event is raised, so that it has been asked for by the
// time a subscriber runs.
void BrenzoHomeGameScreen::RaiseForParents(const Event<>& event) {
  Frame().MenuScreen<BrenzoMathlab>();
  event.Raise();
}

void BrenzoHomeGameScreen::ShowPanel() {
  WorkingScreen().ShowFrozen();
  ShowPlayer(Sdk().GetCurrentPlayerAvatarIndex());
  EnterLearningUI();
  WorkingScreen().Release();
}

// The argument is ignored and only selects this overload. The picker is hidden only when the home
// panel was not yet visible, so a call on an open page leaves a picker in use alone. If the
// recommendations are not in yet, the overlay stays up for ShowGameRecommendation to release.
void BrenzoHomeGameScreen::ShowPanel(bool) {
  WorkingScreen().ShowFrozen();
  if (!_homeGameScreen.IsVisible()) _avatarSelection->Root().Hide();
  EnterLearningUI();
  if (_allImagesLoaded) WorkingScreen().Release();
}

void BrenzoHomeGameScreen::EnterLearningUI() {
  _homeGameScreen.Show();
  LearningUI().Toggle(true);
}

void BrenzoHomeGameScreen::UpdateScreen() {
  UpdateScreenForPlayer();
  Start(WaitForHomeScreen());
}

void BrenzoHomeGameScreen::UpdateScreenForPlayer() {
  ShowPlayer(Sdk().GetCurrentPlayerAvatarIndex());
  _avatarSelection->Root().SetVisible(Prefs().GetInt(BrenzoPlayerPrefs::AvatarShown) == 0);
}

// Takes the avatar index from the preferences, under a key made from the player's id, whereas the
// other refreshes ask the SDK for it.
void BrenzoHomeGameScreen::UpdateAvatarName() { ShowPlayer(Prefs().GetInt(AvatarKeyOf(Sdk().GetCurrentPlayerID()))); }

void BrenzoHomeGameScreen::ShowPlayer(int avatarIndex) {
  ShowAvatarWithIndex(avatarIndex, _avatarImage);
  _playerName.SetText(Sdk().GetCurrentPlayerName());
}

bool BrenzoHomeGameScreen::IsAvatarSelectionShowing() const { return _avatarSelection->Root().IsVisible(); }

// Polls once a frame until the overlay is down, then waits one second more. Without a stored
// avatar the visit does not count and no rating is asked for. The reached event goes out once in
// the object's life, but the previous screen and the session count are updated on each pass that
// gets this far.
Routine BrenzoHomeGameScreen::WaitForHomeScreen() {
  while (WorkingScreen().GetToggleStatus()) co_await NextFrame();
  co_await Seconds(kReachSeconds);
  if (!Prefs().HasKey(BrenzoPlayerPrefs::AvatarShown)) co_return;
  if (!std::exchange(_reachedReported, true)) LogEvent(EventName::HomeScreen_Reached);
  Frame().SetBrenzoPreviousScreen(Screen::HomeScreen);

  const AndroidInAppRating rating;
  rating.SetAndroidSessionCount();
  if (rating.CanShowRatingPopUp()) Ratings().ShowRateMeAndroid();
}

void BrenzoHomeGameScreen::ShowGameRecommendation() {
  _homeGameScreen.Show();
  KidsContent().Set("account", Localise("Generic_Account_loggedIntext").replace("(email)", Sdk().GetUserEmailID()));
  // A null icon leaves the picture that is already there, and the overlay is released either way,
  // so a failed image does not hold up the page.
  Downloads().LoadImage(this, Sdk().CurrentGameLink(), Sdk().GameRecommendationVersion(), [this](const QImage& icon) {
    if (!icon.isNull()) _currentGame.SetImage(icon);
    WorkingScreen().Release();
  });
  _games->SetDefaultRecommendations(_currentGame);
  // Set without waiting for the icon, so from now on ShowPanel(bool) releases the overlay itself.
  _allImagesLoaded = true;
  Prefs().SetString(BrenzoPlayerPrefs::FIRST_TIME_APP_OPEN, BrenzoPlayerPrefs::ALREADY);
  UpdateScreen();
}

// The position test comes first so that a move that does not count leaves the flag unset. In
// portrait, (0, 0) is passed over, (0, 12) is reported and sets the flag, and (0, 30) is then
// ignored until ResetScrollReports.
void BrenzoHomeGameScreen::KidsScroll(QPointF position) {
  if (!CountsAsScroll(position) || std::exchange(_kidScrollReported, true)) return;
  Prefs().SetInt("Homescreen_scroll", 1);
  LogEvent(EventName::Homescreen_scroll);
}

void BrenzoHomeGameScreen::WatchParentsScroll(const ScrollArea& parentScroll) {
  OnUserScroll(parentScroll, this, [this](QPointF position) { ParentsScroll(position); });
}

void BrenzoHomeGameScreen::ParentsScroll(QPointF position) {
  if (!CountsAsScroll(position) || std::exchange(_parentsScrollReported, true)) return;
  ReportFrom(Screen::HomeScreenParent, EventName::Parents_scroll);
}

void BrenzoHomeGameScreen::ShowMathlabScreen() {
  _homeGameScreen.Hide();
  ReportFrom(Screen::HomeScreenParent, EventName::ParentScreen_changeTopicClk);
  ChangeTopicClicked.Raise();
}

// Leaving is reported under the parents' screen first. The home event follows 0.2 seconds later,
// and only after it is the previous screen set to home and the sign-out mark cleared.
void BrenzoHomeGameScreen::BackFromParentScreen() {
  ResetScrollReports();
  KidsContent().Show();
  KidsScreenParentButton().Show();
  LeftParentScreen.Raise();
  ReportFrom(Screen::HomeScreenParent, EventName::ParentScreenBackBtn_Clk);
  After(kReturnSeconds, [] {
    LogEvent(EventName::HomeScreen_Reached);
    Frame().isSignoutBtnClick = false;
    Frame().SetBrenzoPreviousScreen(Screen::HomeScreen);
  });
}

void BrenzoHomeGameScreen::SignOutBtnClick() {
  ReportFrom(Screen::HomeScreenParent, EventName::ParentScreen_signOutClk);
  PopUp().ShowPopUp(this, kNoticeHeaderKey, "Generic_Account_LogoutConfirm", {"Generic_Generic_KEY_YES", SignOut},
                    {"Generic_Generic_KEY_NO", StaySignedIn});
}

// Grade 3 looks up "Account_Player_KEY_GRADE_3", while -1 or 6 fails the range test and no text is
// looked up.
void BrenzoHomeGameScreen::SetPlayerGrade(const Label& label, int grade) {
  if (grade >= 0 && grade <= kHighestGrade)
    label.SetText(Localise("Account_Player_KEY_GRADE_" + QString::number(grade)));
}

void BrenzoHomeGameScreen::LogEvent(EventName event, const EventParameters& metadata) {
  Analytics().LogBrenzoEvent(event, metadata);
}

}  // namespace brenzo
