#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRectF>

#include "engine/scene/Controls.h"
#include "tests/support/clock/Pacer.h"

namespace brenzo {

// Why a step could not be done. Left uncaught, it fails a test there and then.
class DriverError : public std::runtime_error {
 public:
  explicit DriverError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// A visible, named object.
struct ControlInfo {
  QString path;
  QString text;
  // In the window's pixels.
  QRectF rectangle;
  // It takes taps, and is enabled and switched on.
  bool reacts = false;
  Node node;
};

// Uses the current stage as a person would, through real pointer and key events.
//
// A path is object names joined by "/". Any tail of the full path will do, and names may be left out on the way,
// as long as only one visible object fits.
class Driver : public Pacer {
 public:
  // Prepares the current stage's window. On the test clock it is drawn only for screenshots.
  void Attach();

  std::vector<ControlInfo> Tree() const;
  bool IsShowing(const QString& path) const;
  // The one visible object that the path names.
  template <class Handle = Node>
  Handle Find(const QString& path) const {
    return Resolve(path).As<Handle>();
  }
  // Its own text or, when it has none, that of the labels in it.
  QString Text(const QString& path) const;
  // Whether any visible label or field holds this text.
  bool ShowsText(const QString& text) const;
  // The visible labels and fields in the one visible object that the path names.
  std::vector<ControlInfo> Labels(const QString& path) const;
  // Why a tap would not reach it: it is hidden, off screen or covered. Nothing when it would.
  std::optional<QString> Obstacle(const QString& path) const;
  // Those that react, and that a tap on their middle would reach.
  std::vector<ControlInfo> WithinReach() const;
  // Every visible text in one line, for the report of a failure.
  QString ScreenTexts() const;
  QRectF WindowArea() const;
  // Where the one visible object that the path names lies in the window.
  QRectF Area(const QString& path) const;

  // Lets time pass until the object shows, or is gone; throws after the timeout.
  void WaitFor(const QString& path, double timeout = kDefaultTimeout);
  void WaitUntilGone(const QString& path, double timeout = kDefaultTimeout);
  // Lets time pass until a tap would reach it.
  void WaitUntilTappable(const QString& path, double timeout = kDefaultTimeout);

  // These wait until the object can be tapped, for `timeout` at most.
  void Tap(const QString& path, double timeout = kDefaultTimeout);
  // Replaces a field's text.
  void Type(const QString& path, const QString& text, double timeout = kDefaultTimeout);
  // The points are fractions of the object's box from its upper left corner. A frame passes at each move.
  void Drag(const QString& path, const std::vector<QPointF>& points, double timeout = kDefaultTimeout);

  // All the taps fall within one frame.
  void TapAt(QPointF windowPoint, int taps = 1);
  void DragAlong(const std::vector<QPoint>& windowPoints);
  void PressKey(Qt::Key key);
  // Scrolls the areas around the object until it is in view.
  void ScrollTo(const QString& path);
  void Shot(const QString& pngFile);
  // What the window shows now, pixel for pixel.
  QImage Picture() const;
  // The colour that the window shows at a point of the object, given as a fraction of its box from its upper left
  // corner.
  QColor ColourAt(const QString& path, QPointF fraction) const;
  // The size in device pixels of each picture that shown items are drawn into, by a layer of their own or a picture
  // source, as the renderer makes it.
  std::vector<QSize> PictureSizes() const;
  // Makes the window `factor` times as wide and as tall, as on a larger screen, and lets the layout follow.
  void ScaleWindow(double factor);
  // Gives the window this size in pixels, perhaps of another shape, and lets the layout follow.
  void ResizeWindow(QSize size);

 private:
  Node Resolve(const QString& path) const;
  std::optional<QString> ObstacleAt(const QString& path, QPointF fraction) const;
  void Await(const std::function<std::optional<QString>()>& obstacle, double timeout);
};

}  // namespace brenzo
