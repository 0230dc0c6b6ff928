/*
 * Walks a tree of Qt Quick items by recursion and skips each branch whose top item is invisible.
 * Collect turns named items into ControlInfo records, which Matching then filters by path without
 * going back to the tree. VisibleTexts and VisibleLabels pick items by the text they hold instead,
 * named or not, while ItemUnderPointer searches from front to back and stops at the first hit.
 * Nothing is kept between calls, so a result describes the scene only as it was at that moment.
 */
#include "tests/support/driver/SceneProbe.h"

#include <algorithm>
#include <iterator>

namespace brenzo::SceneProbe {
namespace {

bool TakesPresses(const QQuickItem* item) {
  // A text asks for presses only in case it holds a link.
  return item->isEnabled() && item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !item->inherits("QQuickText");
}

bool Reacts(const QQuickItem* item) {
  // An item without this property gives an invalid QVariant and counts as switched on.
  const QVariant switchedOn = item->property("switchedOn");
  return TakesPresses(item) && (!switchedOn.isValid() || switchedOn.toBool());
}

// An empty displayText still wins: only an item that lacks the property falls back to text. In a
// password field it is the masked text.
QString OwnText(const QQuickItem* item) {
  const QVariant displayed = item->property("displayText");
  return (displayed.isValid() ? displayed : item->property("text")).toString();
}

// The path is taken by value, so a name added here reaches the item's children but not its
// siblings. An unnamed item adds nothing to the path, yet its children are still searched.
void Collect(QQuickItem* item, QString path, std::vector<ControlInfo>& controls) {
  if (!item->isVisible()) return;
  if (!item->objectName().isEmpty()) {
    path += (path.isEmpty() ? "" : "/") + item->objectName();
    controls.push_back({path, OwnText(item), item->mapRectToScene({{}, item->size()}), Reacts(item), Node(item)});
  }
  for (QQuickItem* child : item->childItems()) Collect(child, path, controls);
}

// The names must occur in order, with gaps allowed. Against A/B/C/D, the names A/C/D fit, but
// C/A/D do not: after C is met, no A follows.
bool FitsLoosely(const QStringList& fullPath, const QStringList& names) {
  // Without this, A/B would also fit whatever lies below B, such as A/B/C.
  if (fullPath.last() != names.last()) return false;
  auto next = names.begin();
  for (const QString& name : fullPath) {
    if (next != names.end() && *next == name) ++next;
  }
  return next == names.end();
}

}  // namespace

std::vector<ControlInfo> VisibleControls(QQuickItem* root) {
  std::vector<ControlInfo> controls;
  Collect(root, {}, controls);
  return controls;
}

std::vector<ControlInfo> Matching(const std::vector<ControlInfo>& controls, const QString& path) {
  std::vector<ControlInfo> tails;
  std::vector<ControlInfo> loose;
  const QStringList names = path.split('/');
  for (const ControlInfo& control : controls) {
    if (!control.path.endsWith(names.last())) continue;
    // The slash makes the tail begin at a whole name: Panel/Button fits Main/Panel/Button but not
    // Main/SidePanel/Button.
    if (control.path == path || control.path.endsWith('/' + path)) tails.push_back(control);
    if (FitsLoosely(control.path.split('/'), names)) loose.push_back(control);
  }
  return tails.empty() ? loose : tails;
}

QStringList VisibleTexts(const QQuickItem* item) {
  if (!item->isVisible()) return {};
  QStringList texts;
  // A button's own text is its accessible name; what it shows is in its label.
  if (const QString text = OwnText(item); !text.isEmpty() && !item->inherits("QQuickAbstractButton"))
    texts.append(text);
  for (const QQuickItem* child : item->childItems()) texts.append(VisibleTexts(child));
  return texts;
}

std::vector<ControlInfo> VisibleLabels(QQuickItem* item) {
  if (!item->isVisible()) return {};
  std::vector<ControlInfo> labels;
  if (const QString text = OwnText(item); !text.isEmpty() && !item->inherits("QQuickAbstractButton"))
    labels.push_back({PathOf(item), text, item->mapRectToScene({{}, item->size()}), Reacts(item), Node(item)});
  for (QQuickItem* child : item->childItems()) std::ranges::move(VisibleLabels(child), std::back_inserter(labels));
  return labels;
}

QQuickItem* ItemUnderPointer(QQuickItem* root, QPointF windowPoint, const QQuickItem* target) {
  if (!root->isVisible()) return nullptr;
  const bool inside = root->contains(root->mapFromScene(windowPoint));
  // Only a clipping item cuts its children off. Elsewhere a child may stick out of its parent and
  // still be hit, so the search goes on.
  if (root->clip() && !inside) return nullptr;
  QList<QQuickItem*> children = root->childItems();
  // The sort must be stable: among siblings of equal z the later one lies on top, and the backward
  // walk below has to meet it first.
  std::stable_sort(children.begin(), children.end(), [](const auto* a, const auto* b) { return a->z() < b->z(); });
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* hit = ItemUnderPointer(*child, windowPoint, target)) return hit;
  }
  // The target counts even if it takes no presses, so a plain label can be found unless something
  // met earlier takes the press.
  return inside && (root == target || TakesPresses(root)) ? root : nullptr;
}

QString PathOf(const QQuickItem* item) {
  QStringList names;
  for (; item; item = item->parentItem()) {
    if (!item->objectName().isEmpty()) names.prepend(item->objectName());
  }
  return names.join('/');
}

}  // namespace brenzo::SceneProbe
