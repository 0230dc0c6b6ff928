/*
 * Implements the handle through which the app finds, arranges, shows and destroys Qt Quick items
 * and reaches their properties and signals. The handle holds a QPointer, which turns null when the
 * object goes, and operations test it first. Destroy works in two steps: it marks and hides the
 * item now and leaves the deletion to the stage. Between the two, searches, child lists and
 * SetVisible go by the mark.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <deque>

#include <QQuickItem>

#include "engine/core/Log.h"
#include "engine/scene/SignalRelay.h"
#include "engine/scene/Stage.h"

namespace brenzo {
namespace {

constexpr char kDoomedMark[] = "_brenzoDoomed";

// An item without the mark yields an invalid QVariant, which reads as false.
bool IsDoomed(const QQuickItem* item) { return item->property(kDoomedMark).toBool(); }

QQuickItem* NearestDescendant(QQuickItem* root, const QString& name) {
  // Goes breadth first, so a direct child wins over a deeper item of the same name, and among
  // equals in depth the earlier one found. The root itself never matches, and nothing beneath a
  // doomed item is searched.
  for (std::deque<QQuickItem*> queue{root}; !queue.empty(); queue.pop_front()) {
    for (QQuickItem* child : queue.front()->childItems()) {
      if (IsDoomed(child)) continue;
      if (child->objectName() == name) return child;
      queue.push_back(child);
    }
  }
  return nullptr;
}

void ReportMissing(const Node& node, const QString& what) { Log::Fault('"' + node.Name() + "\" has no " + what); }

}  // namespace

Node::Node(QQuickItem* item) : _item(item) {}

QQuickItem* Node::Item() const { return qobject_cast<QQuickItem*>(_item.data()); }

QQuickItem* Node::LoadItem(const QString& templatePath, const Node& parent, const QVariantMap& properties) {
  // Without a parent nothing is made, and Load returns an empty handle.
  return parent ? Stage::Current().Instantiate(templatePath, parent.Item(), properties) : nullptr;
}

QString Node::Name() const { return _item ? _item->objectName() : QString(); }

void Node::SetName(const QString& name) const {
  if (_item) _item->setObjectName(name);
}

QQuickItem* Node::FindItem(const QString& path, bool required) const {
  QQuickItem* found = Item();
  if (!found) return nullptr;
  for (const QString& name : path.split('/')) {
    // Steps are not retried: if the nearest "Panel" has no "Button", a farther "Panel" that has
    // one is not tried. An empty handle gives null without a report.
    found = NearestDescendant(found, name);
    if (!found) break;
  }
  if (!found && required) ReportMissing(*this, "child \"" + path + '"');
  return found;
}

Node Node::Parent() const { return Node(Item() ? Item()->parentItem() : nullptr); }

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (!Item()) return children;
  for (QQuickItem* child : Item()->childItems()) {
    // A Repeater is itself a child item beside the items it makes; counting it would shift the
    // indices.
    if (!IsDoomed(child) && !child->inherits("QQuickRepeater")) children.emplace_back(child);
  }
  return children;
}

Node Node::Child(int index) const {
  const auto children = Children();
  return index >= 0 && index < std::ssize(children) ? children[index] : Node();
}

int Node::ChildCount() const { return static_cast<int>(Children().size()); }

int Node::SiblingIndex() const {
  const auto siblings = Parent().Children();
  const auto self = std::ranges::find(siblings, *this);
  // -1 also for an object that has no parent or is doomed, since Children leaves it out.
  return self == siblings.end() ? -1 : static_cast<int>(self - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
  const int current = SiblingIndex();
  if (current < 0) return;
  index = std::clamp(index, 0, Parent().ChildCount() - 1);
  // Moving back puts the object before the target and moving forward puts it after, because the
  // ones between shift by one. Of A, B, C, D, moving C to 0 gives C, A, B, D, and moving A to 2
  // gives B, C, A, D.
  if (index < current) Item()->stackBefore(Parent().Child(index).Item());
  if (index > current) Item()->stackAfter(Parent().Child(index).Item());
}

// The index is one past the end; SetSiblingIndex clamps it to the last place.
void Node::BringToFront() const { SetSiblingIndex(Parent().ChildCount()); }

void Node::SetParent(const Node& parent) const {
  if (!Item() || !parent) return;
  Item()->setParentItem(parent.Item());
  // The parent item decides where the object is drawn, the QObject parent who deletes it. Both
  // must change, or the old parent would still take the object with it when it is deleted.
  Item()->setParent(parent.Item());
}

void Node::Destroy() const {
  if (!Item() || IsDoomed(Item())) return;
  // Marked before it is hidden, so that handlers of visibleChanged already find it doomed, and a
  // Destroy called from one returns at once. It bypasses Set, which would report the undeclared
  // property.
  Item()->setProperty(kDoomedMark, true);
  Hide();
  Stage::Current().DestroyAtEndOfFrame(*this);
}

void Node::DestroyChildren() const {
  // Children returns a copy, so handlers that run as a child is hidden may change the tree.
  // Repeaters stay.
  for (const Node& child : Children()) child.Destroy();
}

bool Node::IsBeingDestroyed() const {
  // Only the object that Destroy was called on bears the mark; its descendants learn of it by
  // climbing.
  for (const QQuickItem* item = Item(); item; item = item->parentItem()) {
    if (IsDoomed(item)) return true;
  }
  return false;
}

void Node::SetVisible(bool visible) const {
  // A doomed object can be hidden but not shown again.
  if (Item()) Item()->setVisible(visible && !IsDoomed(Item()));
}

bool Node::IsVisible() const { return Item() && Item()->isVisible(); }

void Node::SetInteractable(bool interactable) const { Set("enabled", interactable); }
bool Node::IsInteractable() const { return Get("enabled").toBool(); }
void Node::SetOpacity(double opacity) const { Set("opacity", opacity); }
double Node::Opacity() const { return Get("opacity").toDouble(); }
void Node::SetClipping(bool clip) const { Set("clip", clip); }

void Node::Focus() const {
  if (Item()) Item()->forceActiveFocus();
}

void Node::Set(const char* property, const QVariant& value) const {
  // setProperty returns false for an undeclared name, and also for a declared property that cannot
  // take the value, so this report may mean a wrong type.
  if (_item && !_item->setProperty(property, value)) ReportMissing(*this, QString("such property to set: ") + property);
}

QVariant Node::Get(const char* property) const {
  if (!_item) return {};
  // After the report the caller still gets a QVariant, usually an invalid one that converts to 0,
  // false or an empty string.
  if (!Has(property)) ReportMissing(*this, QString("property ") + property);
  return _item->property(property);
}

// The meta-object knows declared properties, not those that setProperty added at run time.
bool Node::Has(const char* property) const { return _item && _item->metaObject()->indexOfProperty(property) >= 0; }

void Node::Call(const char* function) const {
  if (_item && !QMetaObject::invokeMethod(_item, function)) ReportMissing(*this, QString("function ") + function);
}

void Node::On(const char* signal, const Owner* owner, std::function<void()> handler) const {
  // The parameter makes this lambda fit the other overload alone; without it the call would
  // recurse.
  On(signal, owner, [handler = std::move(handler)](const QVariantList&) { handler(); });
}

void Node::On(const char* signal, const Owner* owner, std::function<void(const QVariantList&)> handler) const {
  // The owner must not be null, as its Life is passed on to the relay.
  if (_item && !RelaySignal(_item, signal, owner->Life(), std::move(handler))) {
    ReportMissing(*this, QString("signal ") + signal);
  }
}

}  // namespace brenzo
