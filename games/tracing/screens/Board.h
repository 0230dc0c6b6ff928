#pragma once

#include <QTransform>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/tracing/rules/Tracer.h"

namespace brenzo {
class LadyBugController;
}

namespace brenzo::tracing {

class ShapeCanvas;

// One shape on the game screen, from its first touch until it is traced.
class Board : public Component {
 public:
  Board(const Node& parent, const Shape& shape);

  // From the shape's units to those of a board of that size.
  static QTransform Placement(const Shape& shape, QSizeF boardSize);
  // Of the shape as it is drawn.
  QSizeF ShapeSize() const;

  Event<> FirstTouched;
  Event<> Completed;

 protected:
  void OnUpdate() override;

 private:
  void OnFinger(const char* signal, void (Tracer::*action)(QPointF));
  void ShowProgress();

  Tracer _tracer;
  QTransform _toBoard;
  ShapeCanvas* _canvas;
  LadyBugController* _ladybug;
  bool _touched = false;
};

}  // namespace brenzo::tracing
