#pragma once

#include "app/home/mascots/MascotClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

// One jointed character that plays named clips. It stands on the lower edge of its parent, as large as fits.
class MascotFigure : public Component {
 public:
  // The fox, the dinosaur and the owl.
  static constexpr int kCharacterCount = 3;

  MascotFigure(const Node& parent, int character);

  // Replaces the clip under way. While the figure is hidden its clip waits, and starts again when it is shown. The
  // figure's own idling may move at the ambient pace; what answers a child keeps every frame.
  void SetAnimation(const QString& clipName, bool loop, double timeScale = 1, Pace pace = Pace::EveryFrame);
  const QString& CurrentAnimation() const { return _currentAnimation; }

  // Raised at the end of every cycle of a clip.
  Event<> CycleCompleted;
  Event<> Tapped;

 protected:
  void OnShown() override;
  void OnHidden() override { _playing.Stop(); }

 private:
  Routine PlayClip(MascotClip clip);
  void Strike(const MascotPose& pose);

  QString _currentAnimation;
  bool _loop = false;
  double _timeScale = 1;
  Pace _pace = Pace::EveryFrame;
  bool _finished = true;
  MascotPose _pose;
  RoutineHandle _playing;
  Node _skeleton = Find("Skeleton");
};

}  // namespace brenzo
