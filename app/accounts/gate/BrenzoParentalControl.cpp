#include "app/accounts/gate/BrenzoParentalControl.h"

#include "app/accounts/forms/Forms.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace brenzo {
namespace {

constexpr double kThreshold = 0.9;
constexpr double kIdleSeconds = 0.1;
constexpr double kSlideBackPerSecond = 5;
constexpr double kOutcomeSeconds = 1;
constexpr double kSuccessCallbackSeconds = 0.1;

}  // namespace

BrenzoParentalControl::BrenzoParentalControl(const Node& parent)
    : Component("app/accounts/gate/BrenzoParentalControl.qml", parent) {
  Find<Button>("BackButton").OnClick(this, &BrenzoParentalControl::BackClicked);
  for (const Slider& slider : {_parentalSlider, _parentalSliderFake}) {
    slider.OnChanged(this, [this](double) { Dragging(); });
  }
}

void BrenzoParentalControl::ShowParentalControl(Action onSuccess, Action onFail, bool inBrenzoUI) {
  // An outcome that is on its way was earned for the earlier caller, not for this one.
  if (_confirmed) {
    _outcome.Stop();
    Reset();
  }
  Analytics().LogBrenzoEvent(EventName::ParentalControl_reached);
  LearningUI().Toggle(true);
  _inBrenzoUI = inBrenzoUI;
  parentPanelGO.Show();
  _savedAction = std::move(onSuccess);
  _savedFailAction = std::move(onFail);
  Root().BringToFront();
}

void BrenzoParentalControl::Dragging() {
  if (!_stopDrag) _dragTime = MainLoop().Now();
  SetUpdating(true);
}

void BrenzoParentalControl::OnUpdate() {
  if (_confirmed) return;
  const double real = _parentalSlider.Value();
  const double decoy = _parentalSliderFake.Value();
  const bool idle = MainLoop().Now() - _dragTime > kIdleSeconds;

  if (real >= kThreshold || decoy >= kThreshold) {
    SetConfirmed(true);
    _outcome = Start(real >= kThreshold ? Succeed() : Fail());
  } else if (idle && real > 0) {
    if (!_stopDrag) Analytics().LogBrenzoEvent(EventName::ParentalControl_successAttempt);
    SlideBack(_parentalSlider);
  } else if (idle && decoy > 0) {
    if (!_stopDrag) {
      Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::ParentalControlScreen);
      Analytics().LogBrenzoEvent(EventName::ParentalControl_cancelAttempt);
    }
    SlideBack(_parentalSliderFake);
  } else {
    _stopDrag = false;
    SetUpdating(real > 0 || decoy > 0);
  }
}

void BrenzoParentalControl::SlideBack(const Slider& slider) {
  _stopDrag = true;
  slider.SetValue(slider.Value() - kSlideBackPerSecond * MainLoop().DeltaTime());
}

Routine BrenzoParentalControl::Succeed() {
  Log::Info("Confirmed");
  Audio().Play("coin_collect");
  parentPanelGO.Set("outcome", "passed");
  co_await Seconds(kOutcomeSeconds);
  Analytics().LogBrenzoEvent(EventName::ParentalControl_success);
  LeaveLearningUI();
  parentPanelGO.Hide();
  _handOver.Show();
  co_await Seconds(kSuccessCallbackSeconds);
  Reset();
  RunIfSet(_savedAction);
}

Routine BrenzoParentalControl::Fail() {
  Log::Info("WrongAnswer");
  Audio().Play("answer_wrong");
  parentPanelGO.Set("outcome", "failed");
  co_await Seconds(kOutcomeSeconds);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::ParentalControlScreen);
  Analytics().LogBrenzoEvent(EventName::ParentalControl_cancel);
  LeaveLearningUI();
  Reset();
  RunIfSet(_savedFailAction);
  parentPanelGO.Hide();
}

void BrenzoParentalControl::BackClicked() {
  // An outcome that is on its way will call back by itself.
  if (_confirmed) return;
  Audio().Play("buttonclick");
  LeaveLearningUI();
  RunIfSet(_savedFailAction);
  parentPanelGO.Hide();
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::ParentalControlScreen);
  Analytics().LogBrenzoEvent(EventName::ParentalControl_closeClk);
}

void BrenzoParentalControl::SetConfirmed(bool confirmed) {
  _confirmed = confirmed;
  _parentalSlider.SetInteractable(!confirmed);
  _parentalSliderFake.SetInteractable(!confirmed);
}

void BrenzoParentalControl::Reset() {
  _handOver.Hide();
  _parentalSlider.SetValue(0);
  _parentalSliderFake.SetValue(0);
  SetConfirmed(false);
  _stopDrag = false;
  parentPanelGO.Set("outcome", "");
}

void BrenzoParentalControl::LeaveLearningUI() const {
  if (!_inBrenzoUI) LearningUI().Toggle(false);
}

}  // namespace brenzo
