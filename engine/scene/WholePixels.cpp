#include "engine/scene/WholePixels.h"

#include <algorithm>
#include <cmath>

#include <QtGlobal>

namespace brenzo {

PixelSpan PixelsTouched(double from, double to) {
  const int first = static_cast<int>(std::floor(from + kPixelTolerance));
  return {first, std::max(first, static_cast<int>(std::ceil(to - kPixelTolerance)))};
}

PixelSpan PixelsCovered(double from, double to) {
  // A pixel's middle lies half a pixel into it.
  const int first = static_cast<int>(std::ceil(from - 0.5));
  return {first, std::max(first, static_cast<int>(std::ceil(to - 0.5)))};
}

int WholePixelsOf(double pixels) { return std::max(1, static_cast<int>(std::ceil(pixels - kPixelTolerance))); }

int TextureSideFor(int pixels, double ratio) {
  if (pixels <= 0 || ratio <= 0) return 0;
  int side = std::max(1, static_cast<int>(std::floor(pixels / ratio)));
  while (qRound(side * ratio) < pixels) ++side;
  return side;
}

}  // namespace brenzo
