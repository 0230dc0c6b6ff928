#pragma once

#include <span>

#include <QImage>

namespace brenzo {

// A key with its value.
struct MyHashObject {
  QString Key;
  QString Value;
};

// Tints the first three levels of a texture a third of the way to red, green and blue, to show which one is drawn.
void DrawOnTexture(std::span<QImage> mipLevels);

namespace Tex2DExtension {
// Paints the pixels that lie less than `r` from (x, y).
QImage& Circle(QImage& tex, int x, int y, int r, const QColor& color);
}  // namespace Tex2DExtension

}  // namespace brenzo
