#pragma once

#include <atomic>
#include <memory>

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSharedPointer>

#include "engine/core/Owner.h"

namespace brenzo {

// The effect of a layer that holds what stands still on a screen, behind the kit's StillLayer. It shows the layer as
// opaque and, once the layer has stood still for a moment, a copy of it as an ordinary picture instead: a software
// rasterizer copies an ordinary picture to the screen a good deal faster than a layer's own texture. Whenever the layer
// is drawn anew it is shown again at once, and copied again once it stands still.
class StillPicture : public QQuickItem, private Owner {
  Q_OBJECT
  // The layer, which sets it.
  Q_PROPERTY(QObject* source READ Source WRITE SetSource NOTIFY sourceChanged)

 public:
  StillPicture();
  ~StillPicture() override;

  QObject* Source() const { return _source; }
  void SetSource(QObject* source);

  // How long the layer stands still before it is copied.
  static constexpr double kSettleSeconds = 0.5;

 Q_SIGNALS:
  void sourceChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

 private:
  friend class StillPictureNode;

  // What the item and its node on the render thread share, which outlives either.
  struct Shared {
    // Each drawing of the layer counts one up; a copy shows only while it is of the latest.
    std::atomic<int> drawings = 0;
    // Read on the main thread only.
    QPointer<StillPicture> item;
  };

  void LayerDrawn();
  void Copy();
  void Copied(int drawing);

  QPointer<QObject> _source;
  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
  QSharedPointer<QQuickItemGrabResult> _grab;
  // The window that draws the grab under way.
  QPointer<QQuickWindow> _grabWindow;
  QImage _copy;
  int _copyOf = -1;
  RoutineHandle _settling;
};

}  // namespace brenzo
