/*
 * Runs the tour as an index into a table of steps, with PlayTut as the hub: Begin, Next and Close
 * change the index and then call it, Begin after a short wait. An index inside the table shows
 * that step over the landing panel; any other index ends the tour and hands the mascot and the
 * panel back. Either way the index is then stored, which is how a later start resumes or stays
 * quiet.
 */
#include "app/home/landing/TutorialManager.h"

#include <array>
#include <optional>

#include <QQuickItem>

#include "app/accounts/players/BrenzoPlayerCreator.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/home/landing/HomeGameScreen.h"
#include "app/home/mascots/Mascots.h"
#include "app/services/AppSession.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/storage/Preferences.h"

namespace brenzo {
namespace {

using enum MascotAnimation;

constexpr double kStartSeconds = 0.6;
constexpr double kCutOutSeconds = 0.3;
constexpr QSizeF kCutOutMargin{100, 200};
constexpr double kOutOfSight = 10000;

// Where the pop-up goes, in per cent of the screen from its lower left corner. Without `up` it keeps its
// height.
struct Place {
  int across;
  std::optional<int> up = {};
};

// One stop of the tour. `target` is looked up in the landing panel, except that the first step's
// is also looked up in the tour itself, for its height.
struct Step {
  const char* target;
  const char* textKey;
  MascotAnimation pose;
  // The pop-up stands to the mascot's right.
  bool mirrored;
  Place portrait;
  Place landscape;
};

// The stored index counts rows here, so reordering them changes where a half-finished tour
// resumes. A row too few would still compile and leave null names at the end.
constexpr std::array<Step, TutorialManager::kStepCount> kSteps{{
    {"FirstPose", "Home_Tutorial_Welcome", Explaining, false, {30}, {30}},
    {"GameLever/Pose", "Home_Tutorial_Games", Pointing_right_Anim, true, {70}, {70}},
    {"VideoLever/Pose", "Home_Tutorial_Videos", Pointing_left_Anim, false, {30}, {30}},
    {"PlayButton/Pose", "Home_Tutorial_Play", Pointing_up_Anim, true, {80, 40}, {70, 30}},
    {"LearningButton/Pose", "Home_Tutorial_Learn", Pointing_up_Anim, true, {70, 45}, {70, 50}},
    {"ParentsButton/Pose", "Home_Tutorial_Parents", Pointing_up_Anim, false, {30}, {30}},
}};

// Nobody sees a step that lies under the name entry or the profile editor.
bool IsInSight() {
  const auto* home = BrenzoHomeGameScreen::Instance();
  const auto* editor = BrenzoPlayerCreator::Instance();
  return !(home && home->IsAvatarSelectionShowing()) && !(editor && editor->IsCreatePlayerPanelActive());
}

}  // namespace

TutorialManager::TutorialManager(HomeGameScreen& landing)
    : Component(Node::Load("app/home/landing/TutorialManager.qml", landing.Root(),
                           {{"mascotPlace", QVariant::fromValue(landing.Root().Find("MascotOldPos").Item())}})),
      _landing(landing) {
  _landing.Root().Set("tour", QVariant::fromValue(Root().Item()));
  Find<Button>("NextButton").OnClick(this, &TutorialManager::OnTutNext);
  Find<Button>("CloseButton").OnClick(this, &TutorialManager::CloseTut);
}

void TutorialManager::Begin() {
  // Keeps the mascot from getting bored during the wait and the tour. PlayTut switches this back
  // on when there is no step to show.
  _landing.SetEnabled(false);
  _tutIndex = Prefs().GetInt(kStepKey);
  // No stored index means that the tour has never run. Only then does the tutor appear ahead of
  // the delay; later starts leave the mascot alone until a step is shown.
  if (auto* mascots = Mascots::Instance(); mascots && !Prefs().HasKey(kStepKey)) mascots->SetMascot(Mascots::kTutor);
  Start(NextPos());
}

Routine TutorialManager::NextPos() {
  co_await Seconds(kStartSeconds);
  PlayTut();
}

void TutorialManager::OnTutNext() {
  ++_tutIndex;
  PlayTut();
}

void TutorialManager::CloseTut() {
  // 10 lies outside the table's 0 to 5, so PlayTut takes its closing branch.
  _tutIndex = kClosed;
  PlayTut();
  HomeGameScreen::SentEvents(EventName::HomeScreen_btn_close_tutorial);
}

void TutorialManager::PlayTut() {
  if (_tutIndex >= 0 && _tutIndex < kStepCount) {
    ShowStep();
  } else {
    // The mascot moves out before the overlay hides, or it would vanish along with it. A tour that
    // was already over at the start was never visible and must not move the mascot.
    if (Root().IsVisible()) PlaceMascot(_landing.Root().Find("MascotOldPos"));
    Root().Hide();
    _landing.SetEnabled(true);
  }
  // After the last step this stores 6, so the next start shows nothing. Leaving the app at step 3
  // resumes at step 3.
  Prefs().SetInt(kStepKey, _tutIndex);
}

void TutorialManager::ShowStep() {
  const Step& step = kSteps[_tutIndex];
  // A quick child may have pulled a lever before the first step.
  _landing.CloseContent();
  Root().Show();
  PlaceMascot(Find("MascotNewPos"));
  if (auto* mascots = Mascots::Instance()) {
    mascots->SetMascot(Mascots::kTutor);
    mascots->SetCharecterState(step.pose);
  }
  // Governs the analytics event only; a covered step is still set up.
  if (IsInSight()) {
    HomeGameScreen::SentEvents(EventName::HomeScreen_tap_tutorial, {{"homescreen_tut_index", _tutIndex}});
  }

  MoveCutOut();
  const Place& place = Session().isPortraitMode ? step.portrait : step.landscape;
  _popUp.Set("across", place.across);
  // In portrait, step 3 sets 40 and step 4 sets 45. Step 5 names no height, so when reached from
  // step 4 it stays at 45.
  if (place.up) _popUp.Set("up", *place.up);
  _popUp.Set("mirrored", step.mirrored);
  Find<Label>("PopUpText").SetText(Localise(step.textKey));
}

void TutorialManager::MoveCutOut() {
  _landing.Root().UpdateLayout();
  const Node target = _landing.Root().Find(kSteps[_tutIndex].target);
  // Every step's cut-out is as high as the first one's.
  const double height = Find(kSteps.front().target).Size().height();
  // A target 300 wide with a first step 250 high gives a cut-out of 400 by 450.
  _maskCutout.SetSize(QSizeF(target.Size().width(), height) + kCutOutMargin);

  // Next can be tapped within the 0.3 seconds of the last move, which must not go on pulling at
  // the cut-out.
  _cutOutMove.Stop();
  const QPointF position = _maskCutout.PositionOver(target);
  // The welcome has nothing to point at, so its cut-out is parked far away without a slide. The
  // step after it slides in from there.
  if (_tutIndex == 0) {
    _maskCutout.SetPosition(position + QPointF(0, kOutOfSight));
  } else {
    _cutOutMove = Start(_maskCutout.MoveTo(position, kCutOutSeconds));
  }
}

void TutorialManager::PlaceMascot(const Node& place) const {
  if (auto* mascots = Mascots::Instance()) mascots->Root().SetParent(place);
}

}  // namespace brenzo
