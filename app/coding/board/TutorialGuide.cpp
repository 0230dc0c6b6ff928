#include "app/coding/board/TutorialGuide.h"

#include <algorithm>
#include <cmath>

#include <QtMath>

#include "app/accounts/avatars/Avatars.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/services/audio/BrenzoAudioManager.h"

namespace brenzo {
namespace {

using Target = TutorialStep::Target;

// Fractions of the hand's picture and of the control, from the lower left corner.
constexpr QPointF kFingertip{0.5, 0.97};
constexpr QPointF kTouchPoint{0.6, 0.42};
constexpr QPointF kNudge{20, 0};
constexpr double kHandAngle = 60;
constexpr double kPulsedScale = 0.8;
constexpr double kPulseSeconds = 0.4;
constexpr double kGlideSeconds = 0.8;
constexpr double kNewButtonScale = 0.1;
// What the hand keeps clear of the window's edges, in design units.
constexpr double kEdgeRoom = 16;

// How far right of and below its fingertip the hand's picture reaches, turned the usual way and at full size.
QPointF ReachOf(QSizeF hand) {
  const double angle = qDegreesToRadians(kHandAngle);
  const double fromPivotUp = hand.height() * kFingertip.y();
  return {hand.width() * (1 - kFingertip.x()) * std::cos(angle) + fromPivotUp * std::sin(angle),
          hand.width() * kFingertip.x() * std::sin(angle) + fromPivotUp * std::cos(angle)};
}

}  // namespace

TutorialGuide::TutorialGuide(const Node& questionPanel, TutorialId tutorial, CommandSet set)
    : _tutorial(tutorial),
      _script(ScriptOf(tutorial)),
      _commands(CommandsOf(set)),
      _commandPanel(questionPanel.Find<CommandPanel>("CommandPanel")),
      _tutorialPanel(questionPanel.Find("TutorialPanel")),
      _tutorialHand(questionPanel.Find("TutorialHand")) {
  _tutorialHand.SetPivot(kFingertip);
  // Its position is then the fingertip's distance from the left edge.
  _tutorialHand.SetAnchor({0, 0});
  Start(TweenBackAndForth(kPulseSeconds, Ease::Linear, [this](double pulse) { FollowControl(pulse); }));
}

TutorialGuide::~TutorialGuide() {
  _tutorialHand.Hide();
  _tutorialPanel.Hide();
  _commandPanel.DeleteButton().SetScale(1);
}

TutorialStep TutorialGuide::Step() const {
  // Without a script only the close button leads on.
  if (_script.steps.empty()) return {Target::Panel};
  return _script.steps[std::min<std::size_t>(_tutorialStepCount, _script.steps.size() - 1)];
}

void TutorialGuide::Advance() {
  const TutorialStep done = Step();
  ++_tutorialStepCount;
  _nudged = Step() == done && !_nudged;
  _gliding.Stop();
  _glide = 1;
  _commandPanel.DeleteButton().SetScale(1);
  if (Step().target == Target::NewDeleteButton) _gliding = Start(ShowDeleteButton());
}

Node TutorialGuide::ControlOf(TutorialStep step) const {
  switch (step.target) {
    case Target::Command:
      return step.number <= std::ssize(_commands) ? _commandPanel.CommandButton(_commands[step.number - 1]) : Node();
    case Target::RepeatCount:
      return _commandPanel.RepeatCount(step.number);
    case Target::Line:
      return _commandPanel.Line(step.number);
    case Target::NewDeleteButton:
    case Target::DeleteButton:
      return _commandPanel.DeleteButton();
    case Target::Play:
      return _commandPanel.PlayButton();
    case Target::Panel:
      break;
  }
  return _tutorialPanel.Find("DoneButton");
}

void TutorialGuide::PlaceTutorialHandOnCommand() {
  _control = ControlOf(Step());
  _commandPanel.Set("only", _control ? _control.Name() : "none");

  const Button deleteButton = _commandPanel.DeleteButton();
  if (_control == deleteButton) {
    deleteButton.Show();
  } else if (_tutorial == TutorialId::DeleteButton && _tutorialStepCount == 0) {
    deleteButton.Hide();
  }
  _commandPanel.UpdateLayout();
  FollowControl(0);
}

void TutorialGuide::FollowControl(double pulse) const {
  // Near the right edge the hand comes from the left, mirrored, and near the bottom it points a little higher, so
  // that none of it is cut off.
  const QPointF reach = ReachOf(_tutorialHand.Size());
  QPointF end = _tutorialHand.PositionOver(_control, kTouchPoint) + (_nudged ? kNudge : QPointF());
  end.setY(std::max(end.y(), reach.y() + kEdgeRoom));
  _tutorialHand.SetPosition(_glideStart + (end - _glideStart) * _glide);
  const bool fromLeft = end.x() + reach.x() + kEdgeRoom > _tutorialHand.Parent().Size().width();
  const double scale = std::lerp(1.0, kPulsedScale, pulse);
  _tutorialHand.SetScale(fromLeft ? -scale : scale, scale);
  _tutorialHand.SetRotation(fromLeft ? -kHandAngle : kHandAngle);
  _tutorialHand.SetVisible(_control.IsVisible());
}

Routine TutorialGuide::ShowDeleteButton() {
  _glideStart = _tutorialHand.Position();
  const std::function<void(double)> apply = [this](double progress) {
    _glide = progress;
    _commandPanel.DeleteButton().SetScale(std::lerp(kNewButtonScale, 1.0, progress));
  };
  co_await Tween(kGlideSeconds, Ease::Linear, apply);
}

void TutorialGuide::OpenTutorialPanel() {
  ShowAvatarWithIndex(Account().CurrentPlayerAvatarIndex(), _tutorialPanel.Find<Picture>("AvatarImage"),
                      AvatarPose::Happy);
  _tutorialPanel.Show();
  Audio().Play("highscore_win");
  _tutorialStepCount = static_cast<int>(_script.steps.size());
}

}  // namespace brenzo
