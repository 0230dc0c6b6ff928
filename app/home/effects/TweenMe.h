#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

enum class ShowEffect { None, FromLeft, FromRight, FromUp, FromBottom, Scale0to1, Alpha };
enum class ScaleDimension { ALL, X, Y, Z };

struct TweenSettings {
  ShowEffect showEffect = ShowEffect::None;
  ScaleDimension scaleDimension = ScaleDimension::ALL;
  double showTime = 0.4;
  double closeTime = 0.3;
  double showDelay = 0;
  // Closes and hides the panel by itself, `DisabledAfter` seconds after it came on screen.
  bool DisabledAnimation = false;
  double DisabledAfter = 0;
  // Each show takes the place where the panel is then as its resting place.
  bool startPositionCanChange = false;
  bool showOnEnable = false;
  Ease enableTweenType = Ease::Linear;
  Ease disableTweenType = Ease::Linear;
};

// Slides, scales or fades a panel in and out. A panel that slides must not be anchored by its template.
class TweenMe : public Component {
 public:
  using Done = std::function<void()>;

  TweenMe(const Node& panel, const TweenSettings& settings);

  void Show(Done done = {});
  virtual void Close(Done done = {});
  // Closes, then hides the panel.
  void CloseDisable();

 protected:
  void OnShown() override;
  void OnHidden() override { _autoClose.Stop(); }

 private:
  bool Slides() const;
  QPointF OffScreenPosition() const;
  // 0 is closed, 1 shown.
  void Apply(double openness) const;
  Routine Open(Done done);
  Routine Shut(Done done);

  TweenSettings _settings;
  QPointF _origLocalPos;
  QPointF _startingPos;
  RoutineHandle _tween;
  RoutineHandle _autoClose;
};

// A TweenMe whose panel is always hidden once closed, and which never closes by itself.
class PlaneTweener : public TweenMe {
 public:
  PlaneTweener(const Node& panel, const TweenSettings& settings);

  void Close(Done done = {}) override;
};

}  // namespace brenzo
