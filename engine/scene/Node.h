#pragma once

#include <functional>
#include <vector>

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QVariant>

#include "engine/core/Owner.h"
#include "engine/core/Tween.h"

class QQuickItem;

namespace brenzo {

// A handle to a scene object. It is cheap to copy and does not own the object; once the object is gone the handle
// is false and its operations do nothing.
//
// Geometry is in design units, y-up and counter-clockwise. A position is that of the object's pivot, measured from
// its anchor in the parent. Pivot and anchor are fractions from the lower left corner; both start at the centre.
class Node {
 public:
  static constexpr QPointF kCentre{0.5, 0.5};

  Node() = default;
  explicit Node(QQuickItem* item);

  // Makes an object from a template, named by its path in the tree: "app/frame/BrenzoPopUp.qml".
  template <class Handle = Node>
  static Handle Load(const QString& templatePath, const Node& parent, const QVariantMap& properties = {}) {
    return Handle(LoadItem(templatePath, parent, properties));
  }

  explicit operator bool() const { return !_item.isNull(); }
  bool operator==(const Node& other) const { return _item == other._item; }
  QQuickItem* Item() const;
  template <class Handle>
  Handle As() const {
    return Handle(Item());
  }

  // ---- The tree. Objects that are about to be destroyed are no longer found or counted.

  QString Name() const;
  void SetName(const QString& name) const;
  // Each step of "Panel/Button" is the nearest descendant of that name. A name that is missing is a fault.
  template <class Handle = Node>
  Handle Find(const QString& path) const {
    return Handle(FindItem(path, true));
  }
  template <class Handle = Node>
  Handle TryFind(const QString& path) const {
    return Handle(FindItem(path, false));
  }
  Node Parent() const;
  // Back to front.
  std::vector<Node> Children() const;
  // An empty handle when there is no such child.
  Node Child(int index) const;
  int ChildCount() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index) const;
  void BringToFront() const;
  void SetParent(const Node& parent) const;

  // Hides the object now. At the frame's end it goes, with its children and their components.
  void Destroy() const;
  void DestroyChildren() const;
  bool IsBeingDestroyed() const;

  // ---- Looks

  void Show() const { SetVisible(true); }
  void Hide() const { SetVisible(false); }
  void SetVisible(bool visible) const;
  // False also when an ancestor is hidden.
  bool IsVisible() const;
  // Whether it and its children react to input. The kit's controls look dimmed while they do not.
  void SetInteractable(bool interactable) const;
  bool IsInteractable() const;
  void SetOpacity(double opacity) const;
  double Opacity() const;
  void SetClipping(bool clip) const;
  void Focus() const;

  // ---- Geometry. Position and size are for objects that their template does not anchor or lay out.

  QSizeF Size() const;
  void SetSize(QSizeF size) const;
  QPointF Position() const;
  void SetPosition(QPointF position) const;
  // These two keep the position's value, and so move an object that has been given one.
  void SetAnchor(QPointF anchor) const;
  void SetPivot(QPointF pivot) const;
  // Degrees about the pivot.
  double Rotation() const;
  void SetRotation(double degrees) const;
  // About the pivot, before the rotation. A negative factor mirrors.
  QPointF Scale() const;
  void SetScale(double x, double y) const;
  void SetScale(double factor) const { SetScale(factor, factor); }
  // The position that puts this object's pivot on a point of another object, anywhere in the scene.
  QPointF PositionOver(const Node& target, QPointF pointOfTarget = kCentre) const;
  // Has rows, columns and grids in this object place their children now rather than before the next picture.
  void UpdateLayout() const;

  // Tweens from the value that the object has when they begin.
  Routine MoveTo(QPointF position, double seconds, Ease ease = Ease::OutQuad) const;
  Routine RotateTo(double degrees, double seconds, Ease ease = Ease::OutQuad) const;
  Routine ScaleTo(double factor, double seconds, Ease ease = Ease::OutQuad) const;

  // ---- What a template declares itself. An unknown name is a fault.

  void Set(const char* property, const QVariant& value) const;
  QVariant Get(const char* property) const;
  bool Has(const char* property) const;
  // Calls a QML function that has no parameters.
  void Call(const char* function) const;
  void On(const char* signal, const Owner* owner, std::function<void()> handler) const;
  void On(const char* signal, const Owner* owner, std::function<void(const QVariantList&)> handler) const;

 private:
  static QQuickItem* LoadItem(const QString& templatePath, const Node& parent, const QVariantMap& properties);
  QQuickItem* FindItem(const QString& path, bool required) const;

  QPointer<QObject> _item;
};

}  // namespace brenzo
