/*
 * Operates the app's window as a user would. Paths are looked up in the tree of visible controls,
 * and each must fit exactly one; input then goes to the window as mouse and key events, followed
 * by frames so that the app can react. Before a tap or drag, the driver waits until the point is
 * neither covered nor off screen, and throws a DriverError with the reason if that takes too long.
 * Attach has to come first, since it shows the window.
 */
#include "tests/support/driver/Driver.h"

#include <QKeyEvent>
#include <QLineF>
#include <QQuickWindow>
#include <QTest>

#include "engine/core/Loop.h"
#include "engine/scene/Stage.h"
#include "tests/support/driver/SceneProbe.h"
#include "tests/support/driver/UndrawnWindow.h"

namespace brenzo {
namespace {

constexpr double kPixelsPerMove = 12;
constexpr int kMillisecondsPerMove = 16;

QQuickWindow* Window() { return &Stage::Current().Window(); }

// Turns a fraction of the node's size into window pixels, including any scaling. For an unscaled
// node of 200 by 50 at (10, 20), the fraction (0.5, 0.5) gives (110, 45).
QPoint WindowPoint(const Node& node, QPointF fraction) {
  return node.Item()->mapToScene({fraction.x() * node.Size().width(), fraction.y() * node.Size().height()}).toPoint();
}

// Gives the reason why a path does not name a single control, or nothing when it does.
std::optional<QString> WhyNotOne(const std::vector<ControlInfo>& matches, const QString& path) {
  if (matches.empty()) return path + " is not showing";
  if (matches.size() > 1) return path + " fits both " + matches[0].path + " and " + matches[1].path;
  return std::nullopt;
}

}  // namespace

void Driver::Attach() {
  // Made only for the test clock on the offscreen platform, and before the window is shown.
  if (MainLoop().IsOnTestClock() && QGuiApplication::platformName() == "offscreen") new UndrawnWindow(*Window());
  Window()->show();
  Window()->requestActivate();
  Settle();
}

std::vector<ControlInfo> Driver::Tree() const {
  // Laid out first, so that the rectangles read next match the current scene.
  UndrawnWindow::LayOut(*Window());
  return SceneProbe::VisibleControls(Stage::Current().Root().Item());
}

bool Driver::IsShowing(const QString& path) const { return !SceneProbe::Matching(Tree(), path).empty(); }

Node Driver::Resolve(const QString& path) const {
  const auto matches = SceneProbe::Matching(Tree(), path);
  if (const auto reason = WhyNotOne(matches, path)) throw DriverError(*reason);
  return matches.front().node;
}

QString Driver::Text(const QString& path) const {
  const QQuickItem* item = Resolve(path).Item();
  // A text field gives what it holds; for anything else the visible texts below it are joined.
  if (item->inherits("QQuickTextInput")) return item->property("text").toString();
  return SceneProbe::VisibleTexts(item).join(' ');
}

bool Driver::ShowsText(const QString& text) const {
  return !SceneProbe::VisibleTexts(Stage::Current().Root().Item()).filter(text).isEmpty();
}

std::vector<ControlInfo> Driver::Labels(const QString& path) const {
  return SceneProbe::VisibleLabels(Resolve(path).Item());
}

std::optional<QString> Driver::Obstacle(const QString& path) const { return ObstacleAt(path, Node::kCentre); }

// Gives nothing when a press at that point would reach the control, otherwise the reason why not.
// The fraction counts from the control's top left corner.
std::optional<QString> Driver::ObstacleAt(const QString& path, QPointF fraction) const {
  const auto matches = SceneProbe::Matching(Tree(), path);
  if (const auto reason = WhyNotOne(matches, path)) return reason;
  QQuickItem* target = matches.front().node.Item();
  const QPoint point = WindowPoint(matches.front().node, fraction);
  const QQuickItem* hit = SceneProbe::ItemUnderPointer(Stage::Current().Root().Item(), point, target);
  // Hitting only an ancestor means that no part of the control itself shows at that point.
  if (!hit || hit->isAncestorOf(target)) return path + " is off screen";
  if (hit == target || target->isAncestorOf(hit)) return std::nullopt;
  // A part of a control, such as a slider's handle, lies under that control's own input area.
  if (hit->objectName().isEmpty() && hit->parentItem() == target->parentItem() && !target->acceptedMouseButtons()) {
    return std::nullopt;
  }
  return path + " is covered by " + SceneProbe::PathOf(hit);
}

std::vector<ControlInfo> Driver::WithinReach() const {
  QQuickItem* root = Stage::Current().Root().Item();
  std::vector<ControlInfo> controls = Tree();
  // Returning true drops a control. Kept are those that react, or are sliders, whose middle lies
  // in the window and is not covered by something else.
  std::erase_if(controls, [&](const ControlInfo& control) {
    const QPointF middle = control.rectangle.center();
    // A slider takes presses through a child.
    const bool isSlider = control.node.Has("handleOnly");
    if (!(control.reacts || isSlider) || !WindowArea().contains(middle)) return true;
    const QQuickItem* hit = SceneProbe::ItemUnderPointer(root, middle, nullptr);
    return !hit || (isSlider ? hit->parentItem() : hit) != control.node.Item();
  });
  return controls;
}

QString Driver::ScreenTexts() const { return SceneProbe::VisibleTexts(Stage::Current().Root().Item()).join(" | "); }

QRectF Driver::WindowArea() const { return {{}, Window()->size()}; }

QRectF Driver::Area(const QString& path) const {
  const auto matches = SceneProbe::Matching(Tree(), path);
  if (const auto reason = WhyNotOne(matches, path)) throw DriverError(*reason);
  return matches.front().rectangle;
}

// The function returns what is in the way, or nothing once the wait is over. It runs again after a
// timeout to word the message; no frame passes between the last check and that call, so the reason
// is still there as long as the function only looks.
void Driver::Await(const std::function<std::optional<QString>()>& obstacle, double timeout) {
  if (Until([&] { return !obstacle(); }, timeout)) return;
  throw DriverError(*obstacle() + ". On screen: " + ScreenTexts());
}

void Driver::WaitFor(const QString& path, double timeout) {
  Await([&] { return IsShowing(path) ? std::nullopt : std::optional(path + " is not showing"); }, timeout);
}

void Driver::WaitUntilGone(const QString& path, double timeout) {
  Await([&] { return IsShowing(path) ? std::optional(path + " is still showing") : std::nullopt; }, timeout);
}

void Driver::WaitUntilTappable(const QString& path, double timeout) {
  Await([&] { return Obstacle(path); }, timeout);
}

void Driver::Tap(const QString& path, double timeout) {
  WaitUntilTappable(path, timeout);
  TapAt(WindowPoint(Resolve(path), Node::kCentre));
}

void Driver::TapAt(QPointF windowPoint, int taps) {
  // The taps follow each other without a frame between them, so several of them land in the same
  // frame.
  for (int tap = 0; tap < taps; ++tap)
    Timed([&] { QTest::mouseClick(Window(), Qt::LeftButton, {}, windowPoint.toPoint()); });
  Step();
}

void Driver::Type(const QString& path, const QString& text, double timeout) {
  // The tap gives the field its focus, which the next line checks.
  Tap(path, timeout);
  if (!Resolve(path).Item()->hasActiveFocus()) throw DriverError(path + " takes no text");
  // Selects and deletes the old text, so that the new text replaces it.
  QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Window(), Qt::Key_Backspace);
  // Goes by whole characters: one beyond U+FFFF, such as U+1F600, is a single key press carrying
  // two UTF-16 units instead of two broken halves.
  for (const char32_t character : text.toUcs4()) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    QCoreApplication::sendEvent(Window(), &press);
  }
  Step();
}

void Driver::PressKey(Qt::Key key) {
  QTest::keyClick(Window(), key);
  Step();
}

void Driver::Drag(const QString& path, const std::vector<QPointF>& points, double timeout) {
  if (points.size() < 2) throw DriverError("a drag needs two points or more");
  // Only the starting point has to be free; the drag may pass over other controls.
  Await([&] { return ObstacleAt(path, points.front()); }, timeout);
  const Node box = Resolve(path);
  std::vector<QPoint> corners;
  // Worked out before the press, so the path stays put even if the control moves along with the
  // drag.
  for (const QPointF& point : points) corners.push_back(WindowPoint(box, point));
  DragAlong(corners);
}

void Driver::DragAlong(const std::vector<QPoint>& windowPoints) {
  QTest::mousePress(Window(), Qt::LeftButton, {}, windowPoints.front());
  for (size_t i = 1; i < windowPoints.size(); ++i) {
    const QLineF leg(windowPoints[i - 1], windowPoints[i]);
    // A leg of 100 pixels gives 100 / 12, rounded to 8 moves of 12.5 pixels. At least one move is
    // made even when two points coincide.
    const int moves = std::max(1, qRound(leg.length() / kPixelsPerMove));
    for (int move = 1; move <= moves; ++move) {
      QTest::mouseMove(Window(), leg.pointAt(static_cast<double>(move) / moves).toPoint(), kMillisecondsPerMove);
      // One frame for each move, so that the app sees the pointer travel and not jump.
      Step();
    }
  }
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, windowPoints.back());
  Step();
}

void Driver::ScrollTo(const QString& path) {
  const Node target = Resolve(path);
  // Goes from the innermost scrolling area outwards. The target's position is read again for each
  // area, because scrolling an inner one has already moved it.
  for (Node area = target.Parent(); area; area = area.Parent()) {
    if (!area.Item()->inherits("QQuickFlickable")) continue;
    const QPointF offset =
        area.Item()->mapFromScene(WindowPoint(target, Node::kCentre)) - area.Item()->boundingRect().center();
    const auto scroll = [&area](const char* position, const char* extent, double by, double view) {
      // Keeps the position within the content. With 1000 pixels of content in a view of 400 the
      // furthest is 600, so a move from 100 by 700 stops at 600; content smaller than the view
      // stays at 0.
      const double furthest = std::max(0.0, area.Get(extent).toDouble() - view);
      area.Set(position, std::clamp(area.Get(position).toDouble() + by, 0.0, furthest));
    };
    scroll("contentX", "contentWidth", offset.x(), area.Size().width());
    scroll("contentY", "contentHeight", offset.y(), area.Size().height());
  }
  Step();
}

// Gives the texture sizes in device pixels of the effect sources whose source item is visible.
// Without a size of its own a texture takes that of its source: 100 by 40 at a ratio of 2 gives
// 200 by 80.
std::vector<QSize> Driver::PictureSizes() const {
  std::vector<QSize> sizes;
  const double ratio = Window()->effectiveDevicePixelRatio();
  const std::function<void(const QQuickItem*)> visit = [&](const QQuickItem* item) {
    const auto* source =
        item->inherits("QQuickShaderEffectSource") ? item->property("sourceItem").value<QQuickItem*>() : nullptr;
    if (source && source->isVisible()) {
      const QSize asked = item->property("textureSize").toSize();
      const QSizeF size = asked.isEmpty() ? source->size() : QSizeF(asked);
      sizes.push_back((size * ratio).toSize());
    }
    for (const QQuickItem* child : item->childItems()) visit(child);
  };
  visit(Window()->contentItem());
  return sizes;
}

void Driver::ScaleWindow(double factor) { ResizeWindow(Window()->size() * factor); }

void Driver::ResizeWindow(QSize size) {
  constexpr double kSettleSeconds = 0.5;
  constexpr int kMillisecondsForTheServer = 5000;
  Window()->resize(size);
  // A display server answers in its own time, and only then does the scene take the new size.
  if (!QTest::qWaitFor([size] { return Window()->contentItem()->size() == QSizeF(size); }, kMillisecondsForTheServer)) {
    throw DriverError("the window did not take its new size");
  }
  Wait(kSettleSeconds);
}

void Driver::Shot(const QString& pngFile) {
  if (!Picture().save(pngFile, "PNG")) throw DriverError("cannot write " + pngFile);
}

QImage Driver::Picture() const { return Window()->grabWindow(); }

QColor Driver::ColourAt(const QString& path, QPointF fraction) const {
  // Area throws unless the path fits exactly one control, so no picture is taken for a wrong path.
  const QRectF box = Area(path);
  return Picture().pixelColor(
      QPointF(box.left() + box.width() * fraction.x(), box.top() + box.height() * fraction.y()).toPoint());
}

}  // namespace brenzo
