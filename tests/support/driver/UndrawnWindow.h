#pragma once

#include <QObject>

#include "engine/core/Owner.h"

class QQuickWindow;

namespace brenzo {

// Has a window lay out its items in each frame of the test clock but skip the drawing, which would take most of a
// test's time. It lives as long as the window.
class UndrawnWindow : public QObject, private Owner {
 public:
  explicit UndrawnWindow(QQuickWindow& window);

  static void LayOut(QQuickWindow& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brenzo
