#include "engine/scene/StillPicture.h"

#include <utility>

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGDynamicTexture>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>
#include <QtMath>

#include "engine/scene/UnblendedTexture.h"
#include "engine/scene/WholePixels.h"

namespace brenzo {

class StillPictureNode : public QSGGeometryNode {
 public:
  explicit StillPictureNode(std::shared_ptr<StillPicture::Shared> shared)
      : _shared(std::move(shared)), _geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4) {
    setGeometry(&_geometry);
    setMaterial(&_material);
    setFlag(UsePreprocess);
    // Drawn pixel for pixel, so the nearest pixel is the same as a blend and cheaper.
    _material.setFiltering(QSGTexture::Nearest);
  }

  void SetRect(const QRectF& rect) {
    QSGGeometry::updateTexturedRectGeometry(&_geometry, rect, QRectF(0, 0, 1, 1));
    markDirty(DirtyGeometry);
  }
  void SetProvider(QSGTextureProvider* provider) { _provider = provider; }
  void SetCopy(QSGTexture* copy, int ofDrawing) {
    _copy.reset(copy);
    _copyOf = ofDrawing;
  }

  // The layer draws itself anew here when something in it has changed.
  void preprocess() override {
    QSGTexture* layer = _provider ? _provider->texture() : nullptr;
    if (auto* dynamic = qobject_cast<QSGDynamicTexture*>(layer); dynamic && dynamic->updateTexture()) {
      ++_shared->drawings;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [shared = _shared] {
            if (shared->item) shared->item->LayerDrawn();
          },
          Qt::QueuedConnection);
    }
    QSGTexture* shown = _copy && _copyOf == _shared->drawings ? _copy.get() : layer;
    if (_material.texture() == shown) return;
    _material.setTexture(shown);
    // A texture with an alpha channel would turn blending on, and nothing shows through.
    _material.setFlag(QSGMaterial::Blending, false);
    markDirty(DirtyMaterial);
  }

 private:
  std::shared_ptr<StillPicture::Shared> _shared;
  QSGGeometry _geometry;
  UnblendedTextureMaterial _material;
  QPointer<QSGTextureProvider> _provider;
  std::unique_ptr<QSGTexture> _copy;
  int _copyOf = -1;
};

StillPicture::StillPicture() {
  setFlag(ItemHasContents);
  _shared->item = this;
  connect(this, &StillPicture::sourceChanged, this, &QQuickItem::update);
}

StillPicture::~StillPicture() {
  // A grab under way is drawn on the render thread and then told that it is ready, so it must live until then. A window
  // that is gone draws it no more and never tells, so it ends with the window at the latest.
  QQuickItemGrabResult* grab = _grab.data();
  if (!grab || !_grabWindow) return;
  const auto keep = std::make_shared<QSharedPointer<QQuickItemGrabResult>>(std::exchange(_grab, {}));
  const auto release = [keep] { keep->reset(); };
  connect(grab, &QQuickItemGrabResult::ready, grab, release);
  connect(_grabWindow.data(), &QObject::destroyed, grab, release);
}

void StillPicture::SetSource(QObject* source) {
  if (source == _source) return;
  _source = source;
  Q_EMIT sourceChanged();
}

void StillPicture::LayerDrawn() {
  _settling.Stop();
  _settling = After(kSettleSeconds, [this] { Copy(); });
}

// One grab at a time: freeing one under way could crash, so a change meanwhile is copied once it is done.
void StillPicture::Copy() {
  auto* layered = _source ? _source->property("sourceItem").value<QQuickItem*>() : nullptr;
  if (_grab || !layered || !window()) return;
  const double pixels = window()->effectiveDevicePixelRatio();
  const int drawing = _shared->drawings;
  _grabWindow = window();
  // As many pixels as the layer's own texture has, for the copy to take its place pixel for pixel.
  QSize side = _source->property("textureSize").toSize();
  if (side.isEmpty()) side = QSize(qCeil(layered->width()), qCeil(layered->height()));
  _grab = layered->grabToImage(QSize(TexturePixels(side.width(), pixels), TexturePixels(side.height(), pixels)));
  // The handler holds no pointer to the result: the connection lives in the result, which would keep itself alive.
  if (_grab) connect(_grab.data(), &QQuickItemGrabResult::ready, this, [this, drawing] { Copied(drawing); });
}

void StillPicture::Copied(int drawing) {
  // Without alpha, so that it is plainly opaque.
  _copy = _grab->image().convertToFormat(QImage::Format_RGB32);
  _copyOf = drawing;
  _grab.reset();
  update();
  if (drawing != _shared->drawings) LayerDrawn();
}

QSGNode* StillPicture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  auto* layer = qobject_cast<QQuickItem*>(_source.data());
  if (!layer || !layer->isTextureProvider()) {
    delete oldNode;
    return nullptr;
  }
  auto* node = static_cast<StillPictureNode*>(oldNode);
  if (!node) node = new StillPictureNode(_shared);
  QSGTextureProvider* provider = layer->textureProvider();
  connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
          static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
  node->SetProvider(provider);
  if (!_copy.isNull()) {
    node->SetCopy(window()->createTextureFromImage(_copy), _copyOf);
    _copy = {};
  }
  node->SetRect(boundingRect());
  return node;
}

}  // namespace brenzo
