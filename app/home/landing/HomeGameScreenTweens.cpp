/*
 * Runs the two levers of the landing panel, which open the games list and the video list. A press
 * locks both levers and starts a routine that plays the mascot, slides the lever's holder away and
 * later reveals the list. The games list is revealed without waiting for the backend, while the
 * video routine leaves that to the loadPanel event. _sliding tells the steps which side is open,
 * and CloseContent ends them all and puts both sides back. A separate timer has the mascot tap its
 * foot while no list is open.
 */
#include "app/home/landing/HomeGameScreenTweens.h"

#include <QLineF>

#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/home/HomeInput.h"
#include "app/home/HomeReports.h"
#include "app/home/effects/TweenMe.h"
#include "app/home/mascots/Mascots.h"
#include "engine/core/Loop.h"

namespace brenzo {
namespace {

namespace Screen = BrenzoScreenNames;

constexpr double kPushSeconds = 1;
constexpr double kPullSeconds = 0.5;
constexpr double kOverlayAfterPullSeconds = 0.5;
constexpr double kRevealSeconds = 0.2;
constexpr double kFadeSeconds = 0.2;
constexpr double kBoredSeconds = 20;
// Units a second.
constexpr double kHolderSpeed = 5000;
constexpr double kIconSpeed = 900;
constexpr double kCloseEnough = 0.1;

// Lands exactly on the target once the step covers the rest of the way: with 20 left and a step of
// 30 it returns `to`. This also keeps a way of length 0 out of the division.
QPointF MoveTowards(QPointF from, QPointF to, double distance) {
  const QLineF way(from, to);
  return way.length() <= distance ? to : way.pointAt(distance / way.length());
}

void PlayMascot(MascotAnimation state) {
  if (auto* mascots = Mascots::Instance()) mascots->SetCharecterState(state);
}

void ShowTopPanel(bool active) {
  if (auto* home = BrenzoHomeGameScreen::Instance()) home->HandleTopPanel(active);
}

// The event is logged when the button is pressed, not when the pop-up opens.
PopUpButton OkThatReports(EventName event) {
  return {kOkKey, [event] { Analytics().LogBrenzoEvent(event); }};
}

}  // namespace

// The resting places are read here, before anything has moved, and PutBack relies on them.
HomeGameScreenTweens::Side::Side(const Node& panel, const QString& name, const QString& listName, double outwards)
    : holder(panel.Find<Button>(name + "Button")),
      icon(panel.Find(name + "Icon")),
      background(panel.Find(name + "Bg")),
      list(panel.Find(listName)),
      outwards(outwards),
      holderRest(holder.Position()),
      iconRest(icon.Position()) {}

void HomeGameScreenTweens::Side::PutBack() const {
  list.Hide();
  background.Hide();
  holder.Set("thrown", false);
  holder.SetPosition(holderRest);
  holder.Show();
  icon.SetPosition(iconRest);
  // RevealList hides this child, and Slide hides the whole icon of the other side, so both are
  // shown again.
  icon.Child(0).Show();
  icon.Show();
}

HomeGameScreenTweens::HomeGameScreenTweens(const Node& panel) : Component(panel) {
  _games.holder.OnClick(this, &HomeGameScreenTweens::ShowGameList);
  _videos.holder.OnClick(this, &HomeGameScreenTweens::ShowVideosList);
  _games.list.Find<Button>("InfoButton").OnClick(this, &HomeGameScreenTweens::GameCloseHelpMenu);
  _videos.list.Find<Button>("InfoButton").OnClick(this, &HomeGameScreenTweens::CloseHelpMenu);
  // With showOnEnable, a plain Show on the list is enough to fade it in.
  for (const Node& list : {_games.list, _videos.list}) {
    Create<TweenMe>(list,
                    TweenSettings{.showEffect = ShowEffect::Alpha, .showTime = kFadeSeconds, .showOnEnable = true});
  }
  loadPanel.Subscribe(this, [this] { LoadThePanel(); });
}

void HomeGameScreenTweens::ShowGameList() {
  if (!PressLever(_games, EventName::HomeScreen_btn_gamerecommendation)) return;
  _opening.Start(GamesRoutine());
  Session().previousScreen = Screen::RecommendationContentScreen;
}

void HomeGameScreenTweens::ShowVideosList() {
  if (PressLever(_videos, EventName::HomeScreen_btn_video)) _opening.Start(VideosRoutine());
}

bool HomeGameScreenTweens::PressLever(const Side& side, EventName event) {
  // The flag is shared by both sides and cleared only by CloseContent, so a second press, on
  // either lever, does nothing.
  if (std::exchange(_leverUsed, true)) return false;
  ReportFrom(Screen::HomeScreen, event);
  _rayCastResistant.Show();
  ShowTopPanel(false);
  side.holder.Set("thrown", true);
  BlockInputBriefly();
  return true;
}

Routine HomeGameScreenTweens::GamesRoutine() {
  PlayMascot(MascotAnimation::Lever_push);
  co_await Seconds(kPushSeconds);
  // The slide runs beside this routine, which does not wait for it. It has to start before
  // LoadThePanel, which does nothing to the list while _sliding is null.
  _opening.Start(Slide(&_games));
  ReportFrom(Screen::HomeScreen, EventName::GameRecomScreen_Reached);
  Session().previousScreen = Screen::RecommendationContentScreen;
  LoadThePanel();
}

Routine HomeGameScreenTweens::VideosRoutine() {
  PlayMascot(MascotAnimation::Lever_pull);
  co_await Seconds(kPullSeconds);
  _opening.Start(Slide(&_videos));
  ShowVidListEventCall();
  co_await Seconds(kOverlayAfterPullSeconds);
  // If the videos are still not there 1 second after the press, the working screen covers the
  // wait. RevealList releases it.
  if (!IsVideoContentEnable()) WorkingScreen().ToggleWorkingScreen(true);
  _videos.holder.Hide();
}

Routine HomeGameScreenTweens::Slide(const Side* side) {
  _sliding = side;
  side->background.Show();
  (side == &_games ? _videos : _games).icon.Hide();

  // With a rest at x 100, a width of 1000 and `outwards` at -1, the holder goes to -900.
  const QPointF holderTarget = side->holderRest + QPointF(side->outwards * Root().Size().width(), 0);
  const QPointF iconTarget(side->icon.PositionOver(Root()).x(), side->iconRest.y());
  // The loop is sure to end, because MoveTowards puts the holder on its target and not past it. At
  // 5000 units a second, a way of 1000 takes about 0.2 seconds.
  while (std::abs(side->holder.Position().x() - holderTarget.x()) >= kCloseEnough) {
    co_await NextFrame();
    const double seconds = MainLoop().DeltaTime();
    side->holder.SetPosition(MoveTowards(side->holder.Position(), holderTarget, kHolderSpeed * seconds));
    // Only an icon on the right travels to the middle; one on the left jumps there.
    const QPointF icon = side->icon.Position();
    const bool travels = icon.x() - iconTarget.x() >= kCloseEnough;
    side->icon.SetPosition(travels ? MoveTowards(icon, iconTarget, kIconSpeed * seconds) : iconTarget);
  }
}

void HomeGameScreenTweens::LoadThePanel() {
  SetCanGetBored(false);
  // An event that comes while no side is open finds nothing to reveal.
  if (_sliding) _opening.Start(RevealList());
}

Routine HomeGameScreenTweens::RevealList() {
  co_await Seconds(kRevealSeconds);
  _sliding->icon.Child(0).Hide();
  _sliding->list.Show();
  if (_sliding == &_videos) WorkingScreen().Release();
  // The panel takes input again only now that the list is there.
  _rayCastResistant.Hide();
}

void HomeGameScreenTweens::CloseContent() {
  // The routines must end before _sliding becomes null, since RevealList uses it after its wait.
  _opening.EndAll();
  ShowTopPanel(true);
  SetCanGetBored(true);
  _sliding = nullptr;
  _games.PutBack();
  _videos.PutBack();
  _rayCastResistant.Hide();
  _leverUsed = false;
}

void HomeGameScreenTweens::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (!enabled) _rayCastResistant.Hide();
  // Applies the remembered wish again, so that the timer starts or stops with the new state.
  SetCanGetBored(_canGetBored);
}

void HomeGameScreenTweens::SetCanGetBored(bool canGetBored) {
  _canGetBored = canGetBored;
  // Each call starts the wait afresh, so the mascot gets bored a full 20 seconds after the last
  // one.
  _boredom.Stop();
  if (_enabled && _canGetBored) _boredom = Start(GetBored());
}

Routine HomeGameScreenTweens::GetBored() {
  // Goes on until SetCanGetBored stops it. A round in which the panel is hidden or the mascot is
  // away is merely skipped.
  while (true) {
    co_await Seconds(kBoredSeconds);
    // Another screen may have borrowed the mascot.
    if (Root().IsVisible() && Root().TryFind("Mascots")) PlayMascot(MascotAnimation::idle_toe_tapping);
  }
}

void HomeGameScreenTweens::GameCloseHelpMenu() {
  ReportFrom(Screen::RecommendationContentScreen, EventName::GameRecomScreen_information_btn_Clicked);
  PopUp().ShowPopUp(this, "Game_GameScreen_InfoPopUpHeader", "Game_GameScreen_InfoPopUpBody",
                    OkThatReports(EventName::GameRecomScreen_info_close_ok_btn_clk));
}

void HomeGameScreenTweens::CloseHelpMenu() {
  ReportFrom(Screen::VideoContentScreen, EventName::VideoScreen_information_btn_clicked);
  PopUp().ShowPopUp(this, kNoticeHeaderKey, "Video_VideoScreen_InfoPopUpBody",
                    OkThatReports(EventName::VideoScreen_info_close_btn_clk));
}

void HomeGameScreenTweens::FetchGameRecommendationNow() {
  // The content of the answer is not read: its arrival is only the signal to load the panels. A
  // failure is logged and shows the user nothing.
  SendAuthorised(this, &BrenzoDLLManager::GameRecommendation, AppSession::GameName(),
                 QString::number(Account().CurrentPlayerID()), QString("android"))
      .OnSuccess(this, [] { loadThePanels(); })
      .OnFailure(this, [](const Failure& failure) { LogFailure("GameRecommendation", failure); });
}

}  // namespace brenzo
