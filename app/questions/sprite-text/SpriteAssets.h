#pragma once

#include <vector>

#include <QColor>
#include <QImage>

namespace brenzo {

// A picture that can stand in a line of text.
struct Sprite {
  QString name;
  // A resource, multiplied by `tint`; or else `emoji`; or else nothing, for a blank.
  QString picture;
  QColor tint;
  QString emoji;
  // In font sizes.
  QSizeF size;
  // Its part of a downloaded sheet, which is then drawn instead.
  QImage sheet;

  QImage Draw(QSize pixels) const;
};

// A named list of sprites.
struct SpriteAsset {
  QString name;
  std::vector<Sprite> sprites;

  // Null when there is none.
  const Sprite* Find(const QString& spriteName) const;
  // The sheet shows the sprites side by side in cells of one width, in their order.
  void SetSheet(const QImage& sheet);
};

// The assets in "Sprite Assets/Brenzo/", in the order of their names; they are read on first need.
std::vector<SpriteAsset>& SpriteAssets();
// Null when there is none.
SpriteAsset* FindSpriteAsset(const QString& name);

}  // namespace brenzo
