/*
 * Draws a gradient picture through the scene graph as one textured rectangle. On each update the
 * item reuses its node as long as the size in pixels stays the same, and otherwise builds a new
 * node with a new texture. The rectangle is set again either way, which marks the node as changed.
 */
#include "bench/empty-window/WholePicture.h"

#include <memory>
#include <utility>

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include "engine/scene/UnblendedTexture.h"

namespace brenzo {
namespace {

class PictureNode : public QSGGeometryNode {
 public:
  // Takes ownership of the texture; the material only refers to it. Geometry and material are
  // members, so the node is not told to delete them.
  PictureNode(QSGTexture* texture, QSize pixels)
      : _texture(texture), _pixels(pixels), _geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4) {
    setGeometry(&_geometry);
    setMaterial(&_material);
    _material.setTexture(texture);
    _material.setFiltering(QSGTexture::Nearest);
    _material.setFlag(QSGMaterial::Blending, false);
  }

  QSize Pixels() const { return _pixels; }
  // The renderer draws a frame only for a node that has changed, so the same rectangle is given again.
  void SetRect(const QRectF& rect) {
    QSGGeometry::updateTexturedRectGeometry(&_geometry, rect, QRectF(0, 0, 1, 1));
    markDirty(DirtyGeometry);
  }

 private:
  std::unique_ptr<QSGTexture> _texture;
  QSize _pixels;
  QSGGeometry _geometry;
  UnblendedTextureMaterial _material;
};

// RGB32 has no transparency, which lets the node do without blending.
QImage PictureOfSize(QSize pixels) {
  QImage picture(pixels, QImage::Format_RGB32);
  QLinearGradient gradient(0, 0, 0, pixels.height());
  gradient.setColorAt(0, Qt::darkCyan);
  gradient.setColorAt(1, Qt::darkMagenta);
  QPainter(&picture).fillRect(picture.rect(), gradient);
  return picture;
}

}  // namespace

// Without this flag Qt would not call updatePaintNode.
WholePicture::WholePicture(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

QSGNode* WholePicture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  // An item of 540 by 960 at a ratio of 2 needs 1080 by 1920 pixels.
  const QSize pixels = (size() * window()->effectiveDevicePixelRatio()).toSize();
  auto* node = static_cast<PictureNode*>(oldNode);
  if (!node || node->Pixels() != pixels) {
    delete node;
    node = new PictureNode(window()->createTextureFromImage(PictureOfSize(pixels)), pixels);
  }
  node->SetRect(boundingRect());
  return node;
}

}  // namespace brenzo
