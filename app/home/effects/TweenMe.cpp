/*
 * Opens and closes a panel by feeding one openness value into a single function that places, fades
 * or scales it. Showing and closing share one tween handle and stop what runs there first, so the
 * two never pull at the panel together. Coming on screen can start the opening, and also a timer
 * that later closes and hides the panel.
 */
#include "app/home/effects/TweenMe.h"

namespace brenzo {
namespace {

// OnShown starts its closing timer only when this flag is set.
TweenSettings WithoutAutoClose(TweenSettings settings) {
  settings.DisabledAnimation = false;
  return settings;
}

}  // namespace

TweenMe::TweenMe(const Node& panel, const TweenSettings& settings)
    : Component(panel), _settings(settings), _origLocalPos(panel.Position()) {
  // Without an effect the change takes no time, though showDelay still counts.
  if (_settings.showEffect == ShowEffect::None) _settings.showTime = _settings.closeTime = 0;
}

void TweenMe::OnShown() {
  if (_settings.showOnEnable) Show();
  if (_settings.DisabledAnimation) _autoClose = After(_settings.DisabledAfter, [this] { CloseDisable(); });
}

void TweenMe::Show(Done done) {
  Root().Show();
  const bool wasMoving = _tween.IsRunning();
  _tween.Stop();
  if (Slides()) {
    // A panel caught in mid-tween is not at its resting place, so its position then must not be
    // stored as one.
    if (_settings.startPositionCanChange && !wasMoving) _origLocalPos = Root().Position();
    _startingPos = OffScreenPosition();
  }
  _tween = Start(Open(std::move(done)));
}

void TweenMe::Close(Done done) {
  _tween.Stop();
  _tween = Start(Shut(std::move(done)));
}

void TweenMe::CloseDisable() {
  Close([this] { Root().Hide(); });
}

bool TweenMe::Slides() const {
  return _settings.showEffect != ShowEffect::Scale0to1 && _settings.showEffect != ShowEffect::Alpha;
}

QPointF TweenMe::OffScreenPosition() const {
  const QPointF across(Root().Size().width(), 0);
  const QPointF up(0, Root().Size().height());
  switch (_settings.showEffect) {
    case ShowEffect::FromLeft:
      return _origLocalPos - across;
    case ShowEffect::FromRight:
      return _origLocalPos + across;
    case ShowEffect::FromUp:
      return _origLocalPos + up;
    case ShowEffect::FromBottom:
      return _origLocalPos - up;
    default:
      return _startingPos;
  }
}

void TweenMe::Apply(double openness) const {
  // With a start at x -300 and rest at 0, an openness of 0.25 gives -225.
  if (Slides()) return Root().SetPosition(_startingPos + (_origLocalPos - _startingPos) * openness);
  if (_settings.showEffect == ShowEffect::Alpha) return Root().SetOpacity(openness);
  // An axis that is not chosen stays at full size, so Z alone scales nothing here.
  const auto along = [&](ScaleDimension axis) {
    return _settings.scaleDimension == axis || _settings.scaleDimension == ScaleDimension::ALL ? openness : 1;
  };
  Root().SetScale(along(ScaleDimension::X), along(ScaleDimension::Y));
}

Routine TweenMe::Open(Done done) {
  const std::function<void(double)> apply = [this](double progress) { Apply(progress); };
  // Puts the panel in its closed state before the delay, or it would stand open while waiting.
  Apply(0);
  if (_settings.showDelay > 0) co_await Seconds(_settings.showDelay);
  co_await Tween(_settings.showTime, _settings.enableTweenType, apply);
  if (done) done();
}

Routine TweenMe::Shut(Done done) {
  const std::function<void(double)> apply = [this](double progress) { Apply(1 - progress); };
  co_await Tween(_settings.closeTime, _settings.disableTweenType, apply);
  if (done) done();
}

PlaneTweener::PlaneTweener(const Node& panel, const TweenSettings& settings)
    : TweenMe(panel, WithoutAutoClose(settings)) {}

void PlaneTweener::Close(Done done) {
  // The base is named outright, since a plain Close would call itself. The panel is hidden before
  // `done` runs, so `done` may show it again.
  TweenMe::Close([this, done = std::move(done)] {
    Root().Hide();
    if (done) done();
  });
}

}  // namespace brenzo
