/*
 * Plays one clip at a time on a jointed figure. SetAnimation records what to play and, if the
 * figure is visible, starts PlayClip, which strikes a pose for each step of the tween. OnShown
 * uses the recorded settings to start an unfinished clip from its beginning.
 */
#include "app/home/mascots/MascotFigure.h"

#include <algorithm>

#include <QJsonDocument>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace brenzo {
namespace {

constexpr std::array<const char*, MascotFigure::kCharacterCount> kCharacters{"fox", "dino", "owl"};
// A clip that cuts another short takes this long to take over the limbs.
constexpr double kBlendSeconds = 0.15;

Node LoadFigure(const Node& parent, int character) {
  // An index below the range gives the fox, one above it the owl.
  const QString folder = QString("Mascots/") + kCharacters[std::clamp(character, 0, MascotFigure::kCharacterCount - 1)];
  const QVariant rig = QJsonDocument::fromJson(Resources::ReadText(folder + "/rig").value_or("").toUtf8()).toVariant();
  return Node::Load("app/home/mascots/MascotFigure.qml", parent, {{"folder", folder}, {"rig", rig}});
}

}  // namespace

MascotFigure::MascotFigure(const Node& parent, int character) : Component(LoadFigure(parent, character)) {
  Find<Button>("MascotButton").OnClick(this, [this] { Tapped.Raise(); });
}

void MascotFigure::SetAnimation(const QString& clipName, bool loop, double timeScale, Pace pace) {
  const auto clip = MascotClip::Named(clipName);
  // An unknown name changes nothing, so the clip under way plays on.
  if (!clip) return Log::Fault("No mascot clip is called " + clipName);
  _currentAnimation = clipName;
  _loop = loop;
  _timeScale = timeScale;
  _pace = pace;
  _finished = false;
  _playing.Stop();
  if (Root().IsVisible()) _playing = Start(PlayClip(*clip));
}

void MascotFigure::OnShown() {
  // A finished clip keeps its last pose instead of playing again. The flag also starts out true,
  // when there is no clip name to play yet.
  if (!_finished && !_playing.IsRunning()) SetAnimation(_currentAnimation, _loop, _timeScale, _pace);
}

Routine MascotFigure::PlayClip(MascotClip clip) {
  const MascotPose from = _pose;
  const std::function<void(double)> apply = [&](double progress) {
    // In a clip of 2 seconds, progress 0.03 is 0.06 seconds in, so the new clip has 0.4 of the say
    // and the pose it interrupted the rest.
    Strike(clip.PoseAt(progress).ComingFrom(from, std::min(1.0, progress * clip.seconds / kBlendSeconds)));
  };
  co_await Tween(clip.seconds / _timeScale, Ease::Linear, apply, _pace);
  _finished = true;
  // The restart comes before the event so that a subscriber who picks another clip has the last
  // word.
  if (_loop) SetAnimation(_currentAnimation, _loop, _timeScale, _pace);
  CycleCompleted.Raise();
}

void MascotFigure::Strike(const MascotPose& pose) {
  for (size_t i = 0; i < pose.values.size(); ++i) {
    // Compares with the pose last struck, so channels that stand still are not written again.
    if (pose.values[i] != _pose.values[i]) _skeleton.Set(MascotPose::kChannels[i], pose.values[i]);
  }
  _skeleton.Set("eyes", pose.eyes);
  _skeleton.Set("mouth", pose.mouth);
  _pose = pose;
}

}  // namespace brenzo
