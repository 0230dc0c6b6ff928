#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// Moves a strip of cards slowly to its right end while it shows, at the ambient pace: it is slow, and nobody waits on
// it. The first drag stops it for good.
class GetStartedAutoScroll : public Component {
 public:
  explicit GetStartedAutoScroll(Node strip) : Component(std::move(strip)) {
    Root().As<ScrollArea>().OnDragBegin(this, [this] { BeginDrag(); });
  }

  void BeginDrag() {
    _isTouched = true;
    SetUpdating(false);
  }

 private:
  // Of the strip's range, a second.
  static constexpr double kScrollSpeed = 0.05;

  void OnShown() override { SetUpdating(!_isTouched, Pace::Ambient); }
  void OnHidden() override { SetUpdating(false); }
  void OnUpdate() override {
    _position = std::min(1.0, _position + UpdateSeconds() * kScrollSpeed);
    Root().As<ScrollArea>().SetNormalisedPosition({_position, 1});
    SetUpdating(_position < 1);
  }

  double _position = 0;
  bool _isTouched = false;
};

}  // namespace brenzo
