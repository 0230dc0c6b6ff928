// The one place where the app's y-up geometry meets Qt Quick's y-down one.

#include <cmath>

#include <QMatrix4x4>
#include <QQuickItem>

#include "engine/scene/Node.h"

namespace brenzo {
namespace {

// Where a fraction from the lower left corner lies in an item's own coordinates.
QPointF PointIn(const QQuickItem* item, QPointF fraction) {
  // In an item of 200 by 100, (0, 0) gives (0, 100) and the centre gives (100, 50). No item gives
  // the origin, which serves objects without a parent.
  return item ? QPointF(item->width() * fraction.x(), item->height() * (1 - fraction.y())) : QPointF();
}

QPointF FlipY(QPointF point) { return {point.x(), -point.y()}; }

// An item's pivot, anchor, rotation and scale. It is apart from the item's own `scale` and `rotation`, which
// templates are free to animate.
class Placement : public QQuickTransform {
 public:
  // Finds the item's placement or makes it, even when a getter asks. The placement is a QObject
  // child of the item and goes with it. The item must not be null.
  static Placement& Of(QQuickItem* item) {
    for (QObject* child : item->children()) {
      // The class has no Q_OBJECT macro, so qobject_cast could not tell it from other transforms.
      if (auto* placement = dynamic_cast<Placement*>(child)) return *placement;
    }
    return *new Placement(item);
  }

  QPointF pivot = Node::kCentre;
  QPointF anchor = Node::kCentre;
  QPointF scale{1, 1};
  double rotation = 0;
  // Set once the app has positioned the item; it then keeps that position when it or its parent is resized.
  std::optional<QPointF> position;

  QPointF AnchorPoint() const { return PointIn(_item->parentItem(), anchor); }

  void Apply() {
    // Item 100 by 50, parent 400 by 300, both fractions at the centre, position (10, 20): (200,
    // 150) + (10, -20) - (50, 25) puts the top left corner at (160, 105). Without a position, x
    // and y are left to the template.
    if (position) _item->setPosition(AnchorPoint() + FlipY(*position) - PointIn(_item, pivot));
    update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    const QVector3D origin(PointIn(_item, pivot));
    // The last call acts on a point first: the pivot moves to the origin, then come scale,
    // rotation and the way back. Another order would turn or scale about the corner, or skew an
    // unevenly scaled object.
    matrix->translate(origin);
    // With y pointing down, a positive angle turns clockwise, hence the minus.
    matrix->rotate(static_cast<float>(-rotation), 0, 0, 1);
    matrix->scale(static_cast<float>(scale.x()), static_cast<float>(scale.y()));
    matrix->translate(-origin);
  }

 private:
  explicit Placement(QQuickItem* item) : QQuickTransform(item), _item(item) {
    appendToItem(item);
    FollowSizeOf(item);
    FollowSizeOf(item->parentItem());
    connect(item, &QQuickItem::parentChanged, this, [this](QQuickItem* parent) {
      if (!parent) return;
      // The anchor point now depends on the new parent's size, so that must be followed before the
      // position is applied anew.
      FollowSizeOf(parent);
      Apply();
    });
  }

  void FollowSizeOf(QQuickItem* item) {
    if (!item) return;
    // An item may return to an earlier parent; the unique connection keeps it from being followed
    // twice. That works for member functions, not for lambdas.
    connect(item, &QQuickItem::widthChanged, this, &Placement::Apply, Qt::UniqueConnection);
    connect(item, &QQuickItem::heightChanged, this, &Placement::Apply, Qt::UniqueConnection);
  }

  QQuickItem* _item;
};

// Field and Value differ for the position, which is stored as an optional.
template <class Field, class Value>
void Change(QQuickItem* item, Field Placement::*field, Value value) {
  if (!item) return;
  Placement& placement = Placement::Of(item);
  placement.*field = value;
  placement.Apply();
}

void PolishTree(QQuickItem* item) {
  // Children first, because a row or column needs the final sizes of what it places.
  for (QQuickItem* child : item->childItems()) PolishTree(child);
  item->ensurePolished();
}

template <class T>
Routine TweenValue(Node node, T (*get)(const Node&), void (*set)(const Node&, T), T to, double seconds, Ease ease) {
  const T from = get(node);
  // From 10 to 30, a progress of 0.25 sets 15.
  const std::function<void(double)> apply = [&](double progress) { set(node, from + (to - from) * progress); };
  co_await Tween(seconds, ease, apply);
}

}  // namespace

QSizeF Node::Size() const { return Item() ? Item()->size() : QSizeF(0, 0); }

void Node::SetSize(QSizeF size) const {
  if (Item()) Item()->setSize(size);
}

QPointF Node::Position() const {
  if (!Item()) return {};
  const Placement& placement = Placement::Of(Item());
  // The reverse of Apply, from where the item really is, so it also holds for one that its
  // template placed. In the example there, (160, 105) + (50, 25) - (200, 150) = (10, -20), flipped
  // to (10, 20).
  return FlipY(Item()->position() + PointIn(Item(), placement.pivot) - placement.AnchorPoint());
}

void Node::SetPosition(QPointF position) const { Change(Item(), &Placement::position, position); }
// Until a position has been set, a new anchor moves nothing, and a new pivot changes just the
// point of rotation and scaling.
void Node::SetAnchor(QPointF anchor) const { Change(Item(), &Placement::anchor, anchor); }
void Node::SetPivot(QPointF pivot) const { Change(Item(), &Placement::pivot, pivot); }
double Node::Rotation() const { return Item() ? Placement::Of(Item()).rotation : 0; }
void Node::SetRotation(double degrees) const { Change(Item(), &Placement::rotation, degrees); }
QPointF Node::Scale() const { return Item() ? Placement::Of(Item()).scale : QPointF(1, 1); }
void Node::SetScale(double x, double y) const { Change(Item(), &Placement::scale, QPointF(x, y)); }

QPointF Node::PositionOver(const Node& target, QPointF pointOfTarget) const {
  // With nothing to aim at it returns the present position, so a move to the result leaves the
  // object in place.
  if (!Parent() || !target) return Position();
  // The mapping includes the rotation and scale of the items between. It ends in the parent's
  // coordinates, where AnchorPoint lies too: a point (260, 100) with the anchor at (200, 150)
  // gives (60, 50).
  const QPointF point = Parent().Item()->mapFromItem(target.Item(), PointIn(target.Item(), pointOfTarget));
  return FlipY(point - Placement::Of(Item()).AnchorPoint());
}

void Node::UpdateLayout() const {
  if (Item()) PolishTree(Item());
}

Routine Node::MoveTo(QPointF position, double seconds, Ease ease) const {
  return TweenValue<QPointF>(
      *this, [](const Node& node) { return node.Position(); },
      [](const Node& node, QPointF value) { node.SetPosition(value); }, position, seconds, ease);
}

Routine Node::RotateTo(double degrees, double seconds, Ease ease) const {
  // Angles are plain numbers, with no shortest way round: from 350 to 10 the object turns back
  // through 180.
  return TweenValue<double>(
      *this, [](const Node& node) { return node.Rotation(); },
      [](const Node& node, double value) { node.SetRotation(value); }, degrees, seconds, ease);
}

Routine Node::ScaleTo(double factor, double seconds, Ease ease) const {
  // Each axis starts from its own factor, so an object mirrored with x at -1 passes through zero
  // width on its way to 1.
  return TweenValue<QPointF>(
      *this, [](const Node& node) { return node.Scale(); },
      [](const Node& node, QPointF value) { node.SetScale(value.x(), value.y()); }, {factor, factor}, seconds, ease);
}

}  // namespace brenzo
