#pragma once

#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>

namespace brenzo {

// Where an area of an item, by default its parent, lies on whole device pixels of the window, for the kit's pictures
// that are drawn pixel for pixel: the still picture, a picture drawn once and a part of one shown again. It follows its
// parent and all that holds it as they move or scale, counts from the window's corner, and so asks nothing of where its
// parent's corner lies. What changes within a frame is counted once, before the frame is drawn, so that a picture that
// only seems to move for a moment is not drawn anew. The parent may be moved and scaled, but not turned.
class PixelGrid : public QQuickItem {
  Q_OBJECT
  // The item in whose coordinates the area is given, if not the parent.
  Q_PROPERTY(QQuickItem* of READ Of WRITE SetOf NOTIFY ofChanged)
  Q_PROPERTY(QRectF area READ Area WRITE SetArea NOTIFY areaChanged)
  Q_PROPERTY(Fit fit READ GetFit WRITE SetFit NOTIFY areaChanged)
  // Whether a texture of `textureSize` shows the area pixel for pixel, which it can only at some sizes where a unit
  // is not a whole number of pixels: the area then reaches a pixel further right or down.
  Q_PROPERTY(bool textured READ IsTextured WRITE SetTextured NOTIFY areaChanged)
  // The area on whole pixels, in the item's coordinates.
  Q_PROPERTY(QRectF pixels READ Pixels NOTIFY pixelsChanged)
  // The same in the window's device pixels.
  Q_PROPERTY(QRect windowPixels READ WindowPixels NOTIFY pixelsChanged)
  // The size to ask of a picture of the area, which the renderer multiplies by the window's device pixel ratio.
  Q_PROPERTY(QSize textureSize READ TextureSize NOTIFY pixelsChanged)
  // The window's units for each unit of the item.
  Q_PROPERTY(double unitScale READ UnitScale NOTIFY pixelsChanged)
  // Device pixels for each of the window's units, across and down. The graphics path stretches the window's size in
  // whole units over all of its pixels, and so where a unit is a fraction of a pixel, that is a little more or less
  // than the device pixel ratio.
  Q_PROPERTY(QSizeF ratio READ Ratio NOTIFY ratioChanged)
  Q_PROPERTY(double devicePixelRatio READ DevicePixelRatio NOTIFY ratioChanged)

 public:
  // How the area comes to lie on whole pixels.
  enum Fit {
    // On every pixel that it touches, for a picture that blends at its edges.
    Touched,
    // On the pixels whose middles it covers, as the renderer fills them, for an opaque picture.
    Covered,
    // Moved to the nearest pixel, and as many pixels large wherever it is, for a picture of something that moves by
    // fractions of a pixel.
    Moved,
  };
  Q_ENUM(Fit)

  PixelGrid();

  // Device pixels for each of the window's units, across and down, as `ratio` says.
  static QSizeF RatioOf(const QQuickWindow& window);
  // For a stage that begins and ends on whole device pixels, where the window's device pixel ratio is `ratio`: how far
  // the window's pixels reach along a side of `extent` units, in its units, and where a run of at most `reach` units
  // centred along that side begins and how long it is. They take the window's size as it is given rather than as
  // this grid last counted it, which may not have caught up with a resize yet.
  Q_INVOKABLE double windowExtent(double extent, double ratio) const;
  Q_INVOKABLE QPointF centredRun(double extent, double reach, double ratio) const;

  QQuickItem* Of() const { return _of; }
  void SetOf(QQuickItem* of);
  QRectF Area() const { return _area; }
  void SetArea(const QRectF& area);
  Fit GetFit() const { return _fit; }
  void SetFit(Fit fit);
  bool IsTextured() const { return _textured; }
  void SetTextured(bool textured);
  QRectF Pixels() const { return _pixels; }
  QRect WindowPixels() const { return _windowPixels; }
  QSize TextureSize() const { return _textureSize; }
  double UnitScale() const { return _unitScale; }
  QSizeF Ratio() const { return _ratio; }
  double DevicePixelRatio() const { return _devicePixelRatio; }

 Q_SIGNALS:
  void ofChanged();
  void areaChanged();
  void pixelsChanged();
  void ratioChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override;

 private:
  QQuickItem* Holder() const;
  // Listens to the item and all that holds it.
  void Follow();
  void Count();

  QPointer<QQuickItem> _of;
  QRectF _area;
  Fit _fit = Touched;
  bool _textured = true;
  QRectF _pixels;
  QRect _windowPixels;
  QSize _textureSize;
  double _unitScale = 1;
  QSizeF _ratio = {1, 1};
  double _devicePixelRatio = 1;
  std::vector<QMetaObject::Connection> _holders;
};

}  // namespace brenzo
