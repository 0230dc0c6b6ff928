#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brenzo {

// A screen that starts hidden and is made when it is first needed, so that opening what holds it pays only for what
// shows at once. As with the main menu's screens, its place is laid under the parent from the start, so one made late
// lies among its siblings where it always did. The place, and with it the screen, lives as long as the parent.
template <class Screen>
class MadeOnUse {
 public:
  // `make` builds the screen under the place that it is given, and wires it to whatever holds it.
  explicit MadeOnUse(const Node& parent, std::function<Screen*(const Node& place)> make = MakeUnder)
      : _place(Node::Load("app/frame/panels/MenuScreenPlace.qml", parent)), _make(std::move(make)) {}

  // Makes it unless it is made.
  Screen* operator->() { return &Get(); }
  Screen& Get() {
    if (!_screen) _screen = _make(_place);
    return *_screen;
  }
  // Null until something has needed it; for those that only touch it when it is there.
  Screen* IfMade() const { return _screen; }

 private:
  static Screen* MakeUnder(const Node& place) { return Create<Screen>(place); }

  Node _place;
  std::function<Screen*(const Node&)> _make;
  Screen* _screen = nullptr;
};

}  // namespace brenzo
