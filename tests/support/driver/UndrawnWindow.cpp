#include "tests/support/driver/UndrawnWindow.h"

#include <private/qquickwindow_p.h>

#include "engine/core/Loop.h"

namespace brenzo {

UndrawnWindow::UndrawnWindow(QQuickWindow& window) : QObject(&window) {
  window.installEventFilter(this);
  MainLoop().FrameBegan.Subscribe(this, [&window] { LayOut(window); });
}

// Qt has no public way to lay a window out without drawing it.
void UndrawnWindow::LayOut(QQuickWindow& window) { QQuickWindowPrivate::get(&window)->polishItems(); }

bool UndrawnWindow::eventFilter(QObject*, QEvent* event) { return event->type() == QEvent::UpdateRequest; }

}  // namespace brenzo
