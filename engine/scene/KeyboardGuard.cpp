/*
 * Filters a window's key presses by whether the focused item could be tapped. The filter passes a
 * key on, swallows it, or, for Tab, moves the focus itself along Qt's focus chain. Both decisions
 * rest on IsReachable, which looks for an item with a true blocksKeys property above the control's
 * centre.
 */
#include "engine/scene/KeyboardGuard.h"

#include <algorithm>

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include "engine/scene/Stage.h"

namespace brenzo {
namespace {

// Searches the item and its descendants. A hidden or disabled item rules out its whole subtree,
// but a point outside an item does not, since children may lie beyond their parent's bounds.
bool HasBlockerAt(const QQuickItem* item, QPointF windowPoint) {
  if (!item->isVisible() || !item->isEnabled()) return false;
  if (item->property("blocksKeys").toBool() && item->contains(item->mapFromScene(windowPoint))) return true;
  return std::ranges::any_of(item->childItems(), [&](const auto* child) { return HasBlockerAt(child, windowPoint); });
}

// For a control that is scrolled off the stage, the nearest point on it.
QPointF CentreOnStage(const QQuickItem* item) {
  const QQuickItem* root = Stage::Current().Root().Item();
  // The inset of 1 keeps the point inside a blocker that fills the stage rather than on its edge.
  const QRectF stage = root->mapRectToScene(root->boundingRect()).adjusted(1, 1, -1, -1);
  const QPointF centre = item->mapToScene(item->boundingRect().center());
  return {std::clamp(centre.x(), stage.left(), stage.right()), std::clamp(centre.y(), stage.top(), stage.bottom())};
}

bool IsReachable(const QQuickItem* item) {
  if (!item->isVisible()) return false;
  const QPointF centre = CentreOnStage(item);
  // Climbs to the root and checks, at each level, the siblings drawn above the current branch. The
  // control's own descendants are not looked at.
  for (; item->parentItem(); item = item->parentItem()) {
    bool isLater = false;
    for (const QQuickItem* sibling : item->parentItem()->childItems()) {
      // With equal z the later child is on top. For the second of three such siblings just the
      // third counts, though a first one with a higher z would count as well.
      const bool isAbove = sibling->z() == item->z() ? isLater : sibling->z() > item->z();
      if (isAbove && HasBlockerAt(sibling, centre)) return false;
      isLater |= sibling == item;
    }
  }
  return true;
}

void MoveFocus(QQuickItem* from, bool forward) {
  // The focus chain is a ring. The set ends the walk after one round if nothing is reachable, and
  // the focus then stays where it is.
  QSet<QQuickItem*> tried;
  for (QQuickItem* next = from->nextItemInFocusChain(forward); next && !tried.contains(next);
       next = next->nextItemInFocusChain(forward)) {
    if (next->activeFocusOnTab() && IsReachable(next)) {
      return next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    tried.insert(next);
  }
}

// Sees a window's key presses before its items do.
class KeyFilter : public QObject {
 public:
  // The window is the parent and so deletes the filter; installEventFilter takes no ownership.
  explicit KeyFilter(QQuickWindow& window) : QObject(&window), _window(window) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    QQuickItem* focused = _window.activeFocusItem();
    if (!focused) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    // Returning true swallows the key, here for a focused control that cannot be reached.
    if (press->key() != Qt::Key_Tab && press->key() != Qt::Key_Backtab) return !IsReachable(focused);
    // Shift+Tab usually arrives as Key_Backtab, but Tab with the Shift modifier also goes
    // backwards.
    MoveFocus(focused, press->key() == Qt::Key_Tab && !press->modifiers().testFlag(Qt::ShiftModifier));
    return true;
  }

 private:
  QQuickWindow& _window;
};

}  // namespace

void GuardKeyboard(QQuickWindow& window) { window.installEventFilter(new KeyFilter(window)); }

}  // namespace brenzo
