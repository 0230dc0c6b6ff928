#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

// The small moving things of the preschool screens.
namespace brenzo {
namespace preschool {

// Design units to one unit of the scenery's coarse grid.
inline constexpr double kWorldUnit = 20;

// Brings a text in from far on the right.
Routine SlideIn(Node text);
// Two full turns.
Routine Spin(Node object);
Routine GrowElastically(Node object, double scale);
// Bounces to a place, and there grows and spins. The spin belongs to `owner`.
Routine BounceAndGrow(Owner& owner, Node object, QPointF position, double scale);

}  // namespace preschool

// Plays each time its object comes on screen, and costs nothing while that is hidden.
class Decoration : public Component {
 public:
  explicit Decoration(Node object) : Component(std::move(object)) {}

 protected:
  virtual Routine Play() = 0;

  void OnShown() override { Start(Play()); }
  void OnHidden() override { StopRoutines(); }
};

// They breathe, and "Leaf_2" to "Leaf_4" sway.
class Leaves : public Decoration {
 public:
  using Decoration::Decoration;

 protected:
  Routine Play() override;
};

// Swings there and back.
class PetalsRotate : public Decoration {
 public:
  using Decoration::Decoration;

 protected:
  Routine Play() override;
};

// Moves in with a bounce.
class FlowerTransAnim : public Decoration {
 public:
  struct Flight {
    QPointF startPosition;
    QPointF endPosition;
    double animationTime = 1;
    double delayedStart = 0;
  };

  FlowerTransAnim(Node object, const Flight& flight) : Decoration(std::move(object)), _flight(flight) {}

 protected:
  Routine Play() override;

 private:
  Flight _flight;
};

// Flies in from the side.
class ButterflyTween : public Decoration {
 public:
  ButterflyTween(Node object, QPointF start) : Decoration(std::move(object)), _start(start) {}

 protected:
  Routine Play() override;

 private:
  QPointF _start;
};

// A cubic Bezier curve.
struct Route {
  std::array<QPointF, 4> controlPoints;

  QPointF PointAt(double t) const;
};

// Flies along its routes in turn, for ever, top first, at the ambient pace.
class Follow : public Decoration {
 public:
  Follow(Node object, std::vector<Route> routes) : Decoration(std::move(object)), _routes(std::move(routes)) {}

 protected:
  Routine Play() override;

 private:
  void FlyTo(QPointF point) const;

  std::vector<Route> _routes;
};

// Squashes and stretches a button when it is pressed. The kit gives it its pressed look.
class ButtonScaleEffect : public Component {
 public:
  explicit ButtonScaleEffect(const Button& button);

 private:
  Routine Squash();
};

}  // namespace brenzo
