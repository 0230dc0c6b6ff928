/*
 * Turns spans and sizes, given as fractions of pixels or in window units, into whole device
 * pixels. The Pixels functions differ only in how they round the two ends, and CentredRun builds
 * on PixelsPerUnit and WindowExtent.
 */
#include "engine/scene/WholePixels.h"

#include <algorithm>
#include <cmath>

#include <QtGlobal>

namespace brenzo {

PixelSpan PixelsTouched(double from, double to) {
  // From 2.3 to 4.1 gives 2 to 5, while a start of 1.99995 counts as 2.
  const int first = static_cast<int>(std::floor(from + kPixelTolerance));
  return {first, std::max(first, static_cast<int>(std::ceil(to - kPixelTolerance)))};
}

PixelSpan PixelsCovered(double from, double to) {
  // A pixel's middle lies half a pixel into it.
  const int first = static_cast<int>(std::ceil(from - 0.5));
  // From 2.4 to 4.6 gives 2 to 5, but a start of 2.6 gives 3.
  return {first, std::max(first, static_cast<int>(std::ceil(to - 0.5)))};
}

PixelSpan PixelsMoved(double from, double to) {
  const int first = static_cast<int>(std::round(from));
  // The length comes from the difference alone: 2.4 to 5.6 and 2.6 to 5.8 are both 4 pixels long.
  return {first, first + (to > from ? WholePixelsOf(to - from) : 0)};
}

PixelSpan PixelsNearest(double from, double to) {
  const int first = static_cast<int>(std::round(from));
  return {first, std::max(first + 1, static_cast<int>(std::round(to)))};
}

int WholePixelsOf(double pixels) { return std::max(1, static_cast<int>(std::ceil(pixels - kPixelTolerance))); }

int TexturePixels(int side, double ratio) { return qRound(side * ratio); }

int TextureSideFor(int pixels, double ratio) {
  if (pixels <= 0 || ratio <= 0) return 0;
  // For 10 pixels at a ratio of 1.5 this starts at 6, which gives 9, and ends at 7, which gives
  // 11.
  int side = std::max(1, static_cast<int>(std::floor(pixels / ratio)));
  while (TexturePixels(side, ratio) < pixels) ++side;
  return side;
}

double PixelsPerUnit(double extent, double ratio, bool stretched) {
  // 101 units at 1.5 are 151.5 pixels, rounded to 152, so about 1.505 for each unit.
  return stretched && extent > 0 ? std::round(extent * ratio) / extent : ratio;
}

double WindowExtent(double extent, double ratio, bool stretched) {
  return stretched || ratio <= 0 ? extent : std::ceil(extent * ratio - kPixelTolerance) / ratio;
}

WindowRun CentredRun(double extent, double reach, double ratio, bool stretched) {
  const double pixelsPerUnit = PixelsPerUnit(extent, ratio, stretched);
  if (pixelsPerUnit <= 0) return {};
  // Counted in whole pixels until the end: 101 units at 1.5, not stretched, are 152 pixels; a
  // reach of 80 takes 120 and starts at pixel 16.
  const double window = std::round(WindowExtent(extent, ratio, stretched) * pixelsPerUnit);
  const double run = std::min(window, std::floor(reach * pixelsPerUnit + kPixelTolerance));
  return {std::round((window - run) / 2) / pixelsPerUnit, run / pixelsPerUnit};
}

}  // namespace brenzo
