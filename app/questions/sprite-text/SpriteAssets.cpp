/*
 * Loads the lists of sprites from the bundled asset files and turns a single sprite into an image.
 * The first need of SpriteAssets() builds a Library, which reads the files and hands their entries
 * to ReadSprite; lookups by name then work on that one shared list. SetSheet changes the sprites
 * in that list, and Draw prefers a sheet to the bundled picture or emoji.
 */
#include "app/questions/sprite-text/SpriteAssets.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include "engine/core/PerRun.h"
#include "engine/scene/PictureRaster.h"
#include "engine/storage/Resources.h"

namespace brenzo {
namespace {

constexpr char kAssetFolder[] = "Sprite Assets/Brenzo";
constexpr char kPictureFolder[] = "Sprite Assets/Pictures/";
// The emoji font holds bitmaps of this one size, in a square of about the other.
constexpr int kEmojiFontSize = 109;
constexpr int kEmojiSide = 140;

// The entry's own height wins over the asset's. Only a picture alters the width, by its
// proportions: at height 2, a picture of 300 by 200 becomes 3 wide. An emoji, a blank or a picture
// without a natural size stays square.
Sprite ReadSprite(const QJsonObject& entry, double assetHeight) {
  const double height = entry["height"].toDouble(assetHeight);
  Sprite sprite;
  sprite.name = entry["name"].toString();
  sprite.tint = QColor(entry["tint"].toString("white"));
  sprite.emoji = entry["emoji"].toString();
  sprite.size = {height, height};
  if (entry.contains("picture")) {
    sprite.picture = kPictureFolder + entry["picture"].toString();
    const QSizeF natural = NaturalSizeOf({.source = sprite.picture});
    if (!natural.isEmpty()) sprite.size.setWidth(height * natural.width() / natural.height());
  }
  return sprite;
}

// All assets, read once a run.
struct Library {
  Library() {
    for (const QString& name : Resources::List(kAssetFolder)) {
      // Text that is missing or is no JSON object still gives an asset of this name, but one
      // without sprites.
      const QString text = Resources::ReadText(kAssetFolder + ('/' + name)).value_or("");
      const QJsonObject file = QJsonDocument::fromJson(text.toUtf8()).object();
      SpriteAsset& asset = assets.emplace_back(SpriteAsset{name, {}});
      for (const QJsonValue entry : file["sprites"].toArray()) {
        asset.sprites.push_back(ReadSprite(entry.toObject(), file["height"].toDouble(1)));
      }
    }
  }

  std::vector<SpriteAsset> assets;
};

QImage DrawEmoji(const QString& emoji) {
  QImage image(kEmojiSide, kEmojiSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QFont font("Noto Color Emoji");
  font.setPixelSize(kEmojiFontSize);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, emoji);
  return image;
}

}  // namespace

// A sheet keeps its own colours, so the tint turns white for it. A sprite with nothing to show has
// an empty natural size and gives a null image.
QImage Sprite::Draw(QSize pixels) const {
  PictureLook look{.source = picture, .image = sheet, .tint = sheet.isNull() ? tint : Qt::white};
  if (sheet.isNull() && !emoji.isEmpty()) look.image = DrawEmoji(emoji);
  return NaturalSizeOf(look).isEmpty() ? QImage() : Rasterise(look, pixels, 1);
}

const Sprite* SpriteAsset::Find(const QString& spriteName) const {
  const auto found = std::ranges::find(sprites, spriteName, &Sprite::name);
  return found == sprites.end() ? nullptr : &*found;
}

void SpriteAsset::SetSheet(const QImage& sheet) {
  for (int index = 0; Sprite & sprite : sprites) {
    // Whole-number division: a sheet 100 pixels wide for 3 sprites gives cells of 33, and the last
    // column is left out. Without sprites the loop does not run, so nothing is divided by zero.
    const int width = sheet.width() / static_cast<int>(sprites.size());
    sprite.sheet = sheet.copy(index++ * width, 0, width, sheet.height());
  }
}

std::vector<SpriteAsset>& SpriteAssets() { return PerRun<Library>().assets; }

// The pointer leads into the shared vector, so it holds only as long as no asset is added or
// removed.
SpriteAsset* FindSpriteAsset(const QString& name) {
  const auto found = std::ranges::find(SpriteAssets(), name, &SpriteAsset::name);
  return found == SpriteAssets().end() ? nullptr : &*found;
}

}  // namespace brenzo
