#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The parental gate: it opens only for someone who can read which of two sliders to drag to its end.
class BrenzoParentalControl : public Component, public Singleton<BrenzoParentalControl> {
 public:
  explicit BrenzoParentalControl(const Node& parent);

  // The gate outlives most screens, so wrap the callbacks in their owner's Guard. Without `inBrenzoUI` it switches
  // the learning UI off as it closes.
  void ShowParentalControl(Action onSuccess, Action onFail, bool inBrenzoUI = true);

  const Node parentPanelGO = Find("ParentCheckPanel");

 private:
  void OnUpdate() override;
  void Dragging();
  void SlideBack(const Slider& slider);
  void BackClicked();
  Routine Succeed();
  Routine Fail();
  void SetConfirmed(bool confirmed);
  void Reset();
  void LeaveLearningUI() const;

  Slider _parentalSlider = Find<Slider>("ParentCheckPanel/Slider");
  Slider _parentalSliderFake = Find<Slider>("ParentCheckPanel/SliderFake");
  Node _handOver = Find("HandOver");
  Action _savedAction;
  Action _savedFailAction;
  bool _inBrenzoUI = true;
  double _dragTime = 0;
  // A slider is sliding back.
  bool _stopDrag = false;
  // A slider has reached its end, and the outcome is on its way.
  bool _confirmed = false;
  RoutineHandle _outcome;
};

}  // namespace brenzo
