#include "engine/scene/BackToFront.h"

#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>
#include <QSurfaceFormat>

namespace brenzo {

void DrawBackToFront(QQuickWindow& window) {
  QSurfaceFormat format = window.format();
  format.setDepthBufferSize(0);
  format.setStencilBufferSize(0);
  window.setFormat(format);
  // A new window's configuration is the default one, so a fresh one stands for it. Changing a copy of the window's own
  // would copy the data that the two share, and Qt 6.4 never frees that copy.
  QQuickGraphicsConfiguration configuration;
  configuration.setDepthBufferFor2D(false);
  window.setGraphicsConfiguration(configuration);
}

}  // namespace brenzo
