/*
 * Sets a smaller cell size and left padding on a grid when the primary screen has exactly one
 * known pixel size.
 */
#include "app/coding/board/BrenzoProgGridSize.h"

#include <QGuiApplication>
#include <QScreen>

#include "engine/core/Log.h"

namespace brenzo {
namespace {

constexpr QSize kNarrowScreen{1125, 2436};
constexpr int kCellSize = 130;
constexpr int kLeftPadding = 50;

}  // namespace

void BrenzoProgGridSize::OnStart() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Qt gives the size in device-independent pixels: 375 x 812 at a ratio of 3 becomes 1125 x 2436.
  if (screen) FitToScreen(screen->size() * screen->devicePixelRatio());
}

void BrenzoProgGridSize::FitToScreen(QSize pixels) const {
  Log::Info(QString("Screen width %1, height %2").arg(pixels.width()).arg(pixels.height()));
  if (pixels != kNarrowScreen) return;
  Root().Set("cellSize", kCellSize);
  Root().Set("leftPadding", kLeftPadding);
}

}  // namespace brenzo
