#pragma once

#include <vector>

#include <QColor>
#include <QPointer>
#include <QQuickItem>

namespace brenzo {

class PictureItem;

// A translucent veil over all of a container, with a hole in it, behind the kit's Veil, which draws it. Where the
// container's still picture is drawn into a texture of its own, the veil is drawn into that picture's pixels, so that
// no frame blends the whole screen; whatever the container shows over that picture is drawn anew each frame, and so
// every kit Picture there wears the veil on its own pixels instead, but where its middle lies in the hole. The pictures
// follow by themselves as they move, show, hide or change parents. Elsewhere the veil lies over all of the container.
//
// What the still picture holds is left as it is, and so is an item that an effect source hides and draws in its own
// place: that one wears the veil of the place where it is drawn. Anything else that is drawn over the still picture,
// such as a rectangle or a text, would show unveiled, and only on a renderer that draws the still picture: the frame
// that would draw one logs a fault, once for each item, so that a journey in a real window fails.
class PictureVeil : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
  Q_PROPERTY(QColor colour MEMBER _colour NOTIFY changed)
  // In the container's coordinates.
  Q_PROPERTY(QRectF hole MEMBER _hole NOTIFY changed)
  // The picture of what stands still in the container.
  Q_PROPERTY(QQuickItem* still MEMBER _still NOTIFY changed)
  // Whether the still picture draws the veil, as it does where it is drawn into a texture of its own.
  Q_PROPERTY(bool inStill MEMBER _inStill NOTIFY inStillChanged)

 public:
  PictureVeil();
  ~PictureVeil() override;

  // What a picture of the container wears where it is now.
  QColor ShadeOf(const PictureItem& picture) const;

  void componentComplete() override;

 Q_SIGNALS:
  void changed();
  // Apart, as the kit binds it to the still picture.
  void inStillChanged();

 private:
  // Only over a still picture that draws the veil do pictures wear it themselves.
  bool Worn() const { return _shown && _inStill && _container; }
  void FollowWindow();
  // Finds the pictures that lie over the still one, and lets each wear the veil where it is; before a frame is drawn,
  // it also tells of what cannot.
  void Follow(bool drawing);
  void Report(const std::vector<QPointer<QQuickItem>>& unveiled);

  bool _shown = false;
  bool _inStill = false;
  QColor _colour = Qt::transparent;
  QRectF _hole;
  QPointer<QQuickItem> _still;
  QPointer<QQuickItem> _container;
  QMetaObject::Connection _frames;
  std::vector<QPointer<PictureItem>> _veiled;
  std::vector<QPointer<QQuickItem>> _reported;
};

}  // namespace brenzo
