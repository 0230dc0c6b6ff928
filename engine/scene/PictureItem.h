#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/scene/PictureRaster.h"

namespace brenzo {

class PictureVeil;

// The item behind the kit's Picture. It draws at the size that it has on screen, and only while it shows; tint,
// shade, slicing and round corners need no shader, so they look the same on every renderer. One that is not `smooth` is
// copied pixel for pixel, which is cheaper where it is neither turned nor scaled.
class PictureItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY contentChanged)
  Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY contentChanged)
  Q_PROPERTY(QSizeF naturalSize READ NaturalSize NOTIFY contentChanged)
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY lookChanged)
  // The veil that it wears, given by the veil that it lies under.
  Q_PROPERTY(QColor shade READ Shade NOTIFY lookChanged)
  Q_PROPERTY(int fill MEMBER _fill NOTIFY lookChanged)
  Q_PROPERTY(double radius MEMBER _radius NOTIFY lookChanged)
  Q_PROPERTY(QPointF focalPoint MEMBER _focalPoint NOTIFY lookChanged)
  Q_PROPERTY(double pixelsPerUnit MEMBER _pixelsPerUnit NOTIFY lookChanged)

 public:
  PictureItem();

  QString Source() const { return _source; }
  void SetSource(const QString& source);
  QImage Image() const { return _image; }
  void SetImage(const QImage& image);
  QSizeF NaturalSize() const { return NaturalSizeOf(Look()); }
  QColor Shade() const { return _shade; }
  // The veil that it lies under, which it then wears where it is, as it moves; none takes the veil off.
  void SetVeil(PictureVeil* veil);

 Q_SIGNALS:
  void contentChanged();
  void lookChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override;

 private:
  PictureLook Look() const;
  void WearVeil();

  QString _source;
  QImage _image;
  QColor _tint = Qt::white;
  QColor _shade = Qt::transparent;
  int _fill = 0;
  double _radius = 0;
  QPointF _focalPoint = Node::kCentre;
  double _pixelsPerUnit = 1;
  QPointer<PictureVeil> _veil;
};

}  // namespace brenzo
