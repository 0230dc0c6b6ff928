#include "app/questions/sprite-text/SpriteLabel.h"

#include <QCoreApplication>

#include "app/questions/sprite-text/SpriteNames.h"
#include "app/questions/sprite-text/SpriteTextItem.h"

namespace brenzo {
namespace {

void RegisterSpriteTextItem() { qmlRegisterType<SpriteTextItem>("SpriteText.Native", 1, 0, "SpriteTextItem"); }

}  // namespace

// Here, because whatever makes a tag or a handle links this file.
Q_COREAPP_STARTUP_FUNCTION(RegisterSpriteTextItem)

SpriteLabel::SpriteLabel(QQuickItem* item) : Label(item) {}

QString SpriteLabel::Tag(const QString& asset, const QString& sprite) {
  return QString(R"(<sprite="%1%2" name="%3">)").arg(SpriteNames::SPRITE_ASSET_PATH, asset, sprite);
}

}  // namespace brenzo
