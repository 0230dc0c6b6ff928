#include "engine/scene/PictureItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/scene/PictureVeil.h"

namespace brenzo {

PictureItem::PictureItem() {
  setFlag(ItemHasContents);
  for (const auto change : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    connect(this, change, this, &QQuickItem::update);
  }
  connect(this, &PictureItem::lookChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::update);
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

void PictureItem::SetVeil(PictureVeil* veil) {
  _veil = veil;
  WearVeil();
}

void PictureItem::WearVeil() {
  const QColor shade = _veil ? _veil->ShadeOf(*this) : QColor(Qt::transparent);
  if (shade == _shade) return;
  _shade = shade;
  Q_EMIT lookChanged();
}

void PictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // Under a veil it may have moved into the hole or out of it. It finds out before it is drawn: the veil looks at
  // its pictures only once a frame's animations have run, and a picture of the window may be taken before that.
  if (_veil) polish();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemParentHasChanged && _veil) polish();
}

void PictureItem::updatePolish() { WearVeil(); }

PictureLook PictureItem::Look() const {
  return {_source, _image, _tint, _shade, static_cast<Picture::Fill>(_fill), _radius, _focalPoint};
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
  const QImage whole = Rasterise(look, box.size(), _pixelsPerUnit * window()->effectiveDevicePixelRatio());
  // Every frame fills each pixel of each picture, so the clear margins of a drawing are left out. A mascot's limb,
  // for one, is drawn on a canvas as large as the whole mascot.
  const QRect drawn = DrawnPart(whole);
  if (drawn.isEmpty()) return nullptr;
  const QImage pixels = drawn == whole.rect() ? whole : whole.copy(drawn);
  const double unitsPerPixelX = box.width() / whole.width();
  const double unitsPerPixelY = box.height() / whole.height();
  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(pixels));
  node->setOwnsTexture(true);
  // Drawn at its size on screen, a picture that neither turns nor is scaled needs no blending of neighbours.
  node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
  node->setSourceRect(pixels.rect());
  node->setRect(box.x() + drawn.x() * unitsPerPixelX, box.y() + drawn.y() * unitsPerPixelY,
                drawn.width() * unitsPerPixelX, drawn.height() * unitsPerPixelY);
  return node;
}

}  // namespace brenzo
