/*
 * Paints straight into images that the caller owns: a translucent tint over whole mip levels, or
 * an opaque disc.
 */
#include "app/questions/sprite-text/TextureTools.h"

#include <cmath>

#include <QPainter>

namespace brenzo {

void DrawOnTexture(std::span<QImage> mipLevels) {
  constexpr Qt::GlobalColor kTints[] = {Qt::red, Qt::green, Qt::blue};
  constexpr double kStrength = 0.33;
  for (std::size_t level = 0; level < std::min(mipLevels.size(), std::size(kTints)); ++level) {
    QPainter painter(&mipLevels[level]);
    painter.setOpacity(kStrength);
    painter.fillRect(mipLevels[level].rect(), kTints[level]);
  }
}

QImage& Tex2DExtension::Circle(QImage& tex, int x, int y, int r, const QColor& color) {
  for (int j = 0; j < tex.height(); ++j) {
    for (int i = 0; i < tex.width(); ++i) {
      // The comparison is strict, so a radius of 0 paints nothing and a radius of 1 paints just
      // the centre pixel. A negative radius counts as its absolute value.
      if (std::hypot(x - i, y - j) < std::abs(r)) tex.setPixelColor(i, j, color);
    }
  }
  return tex;
}

}  // namespace brenzo
