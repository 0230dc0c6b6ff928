#include "engine/scene/PictureItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace brenzo {

PictureItem::PictureItem() {
  setFlag(ItemHasContents);
  for (const auto change : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    connect(this, change, this, &QQuickItem::update);
  }
  connect(this, &PictureItem::lookChanged, this, &QQuickItem::update);
  connect(this, &PictureItem::contentChanged, this, [this] {
    const QSizeF natural = NaturalSize();
    setImplicitSize(natural.width(), natural.height());
    update();
  });
}

void PictureItem::SetSource(const QString& source) {
  if (source == _source && _image.isNull()) return;
  _source = source;
  _image = {};
  Q_EMIT contentChanged();
}

void PictureItem::SetImage(const QImage& image) {
  _image = image;
  Q_EMIT contentChanged();
}

PictureLook PictureItem::Look() const {
  return {_source, _image, _tint, static_cast<Picture::Fill>(_fill), _radius, _focalPoint};
}

QSGNode* PictureItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  delete oldNode;
  const PictureLook look = Look();
  if (!isVisible() || size().isEmpty() || NaturalSize().isEmpty()) return nullptr;

  QRectF box = boundingRect();
  if (look.fill == Picture::Fill::Fit) {
    box.setSize(NaturalSize().scaled(size(), Qt::KeepAspectRatio));
    box.moveCenter(boundingRect().center());
  }
  const QImage pixels = Rasterise(look, box.size(), _pixelsPerUnit * window()->effectiveDevicePixelRatio());
  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(pixels));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(pixels.rect());
  node->setRect(box);
  return node;
}

}  // namespace brenzo
