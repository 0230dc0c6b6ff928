/*
 * Works out which whole pixels of the window an area of an item falls on, and the size of a
 * texture for them. Follow listens to the item and all its ancestors, since a move of any of them
 * shifts the area on screen; Count does the sums and signals only what changed. Moves and new
 * areas ask for a polish, so that many of them in one frame lead to one count, while other changes
 * are counted at once.
 */
#include "engine/scene/PixelGrid.h"

#include <cmath>

#include <QQuickWindow>

#include "engine/scene/KitBridge.h"
#include "engine/scene/WholePixels.h"

namespace brenzo {
namespace {

// Less than this apart, two places are the same, and nothing that lies on them is moved.
constexpr double kSamePlace = 1e-9;

bool Near(double one, double other) { return std::abs(one - other) <= kSamePlace; }

bool Near(const QRectF& one, const QRectF& other) {
  return Near(one.x(), other.x()) && Near(one.y(), other.y()) && Near(one.width(), other.width()) &&
         Near(one.height(), other.height());
}

}  // namespace

PixelGrid::PixelGrid() = default;

// A texture's size is multiplied by the device pixel ratio. The graphics path stretches the window's whole units over
// all of its pixels, which the software renderer does not.
QSizeF PixelGrid::RatioOf(const QQuickWindow& window) {
  const double ratio = window.effectiveDevicePixelRatio();
  const bool stretched = KitBridge::DrawsItemsIntoTextures();
  return {PixelsPerUnit(window.width(), ratio, stretched), PixelsPerUnit(window.height(), ratio, stretched)};
}

double PixelGrid::windowExtent(double extent, double ratio) const {
  return WindowExtent(extent, ratio, KitBridge::DrawsItemsIntoTextures());
}

// The point carries a run and not a place: x is its start, y its length.
QPointF PixelGrid::centredRun(double extent, double reach, double ratio) const {
  const WindowRun run = CentredRun(extent, reach, ratio, KitBridge::DrawsItemsIntoTextures());
  return {run.start, run.length};
}

void PixelGrid::SetOf(QQuickItem* of) {
  if (of == _of) return;
  _of = of;
  Q_EMIT ofChanged();
  // The connections still belong to the former item's ancestors, so they are renewed along with
  // the count.
  Follow();
  Count();
}

void PixelGrid::SetTextured(bool textured) {
  if (textured == _textured) return;
  _textured = textured;
  Q_EMIT areaChanged();
  Count();
}

// Unless an item is named, the parent is the one measured.
QQuickItem* PixelGrid::Holder() const { return _of ? _of.data() : parentItem(); }

// An area that follows what moves, such as the part of a picture shown again over a butterfly, changes with each of
// its moves, several times a frame: it is counted once, before the frame is drawn.
void PixelGrid::SetArea(const QRectF& area) {
  if (area == _area) return;
  _area = area;
  Q_EMIT areaChanged();
  polish();
}

void PixelGrid::SetFit(Fit fit) {
  if (fit == _fit) return;
  _fit = fit;
  Q_EMIT areaChanged();
  Count();
}

void PixelGrid::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemParentHasChanged || change == ItemSceneChange) {
    Follow();
    Count();
  } else if (change == ItemDevicePixelRatioHasChanged) {
    // A new pixel ratio leaves the ancestors as they were, so the connections can stay.
    Count();
  }
}

void PixelGrid::updatePolish() { Count(); }

void PixelGrid::Follow() {
  // The old connections go first; otherwise each call would add another set, and former ancestors
  // would still cause counts.
  for (const QMetaObject::Connection& connection : _holders) disconnect(connection);
  _holders.clear();
  const auto recount = [this] { polish(); };
  for (QQuickItem* holder = Holder(); holder; holder = holder->parentItem()) {
    for (const auto change : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                              &QQuickItem::heightChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged}) {
      _holders.push_back(connect(holder, change, this, recount));
    }
    _holders.push_back(connect(holder, &QQuickItem::transformOriginChanged, this, recount));
    // A new parent anywhere in the line brings other ancestors, so the whole line is followed
    // afresh. The changes above need only a new count.
    _holders.push_back(connect(holder, &QQuickItem::parentChanged, this, [this] {
      Follow();
      polish();
    }));
  }
}

void PixelGrid::Count() {
  QQuickItem* holder = Holder();
  QQuickWindow* shownIn = holder ? holder->window() : nullptr;
  // Without a window, or with one of no size, there are no pixels to count, and the last values
  // stand.
  if (!shownIn) return;
  if (shownIn->size().isEmpty()) return;
  const double textureRatio = shownIn->effectiveDevicePixelRatio();
  const QSizeF ratio = RatioOf(*shownIn);
  // The ratio is signalled before the pixels are counted, so whoever listens to it still finds the
  // previous pixels here.
  if (ratio != _ratio || textureRatio != _devicePixelRatio) {
    _ratio = ratio;
    _devicePixelRatio = textureRatio;
    Q_EMIT ratioChanged();
  }
  const QPointF origin = holder->mapToScene({0, 0});
  // The distance across the scene that one unit of the holder spans: 2 for a holder scaled by two,
  // 0.5 for one turned by 60 degrees. A mirrored holder gives a negative value, and the count ends
  // there with the pixels unchanged.
  const double unitScale = holder->mapToScene({1, 0}).x() - origin.x();
  if (unitScale <= 0) return;
  const QRectF scene = holder->mapRectToScene(_area);
  const auto span = [this](double from, double to) {
    if (_fit == Covered) return PixelsCovered(from, to);
    if (_fit == Touched) return PixelsTouched(from, to);
    return PixelsMoved(from, to);
  };
  // Scene units become window pixels before they are made whole: at a ratio of 1.5, the stretch
  // from 10 to 20 is handed on as 15 to 30.
  const PixelSpan across = span(scene.left() * ratio.width(), scene.right() * ratio.width());
  const PixelSpan down = span(scene.top() * ratio.height(), scene.bottom() * ratio.height());
  const QSize textureSize(TextureSideFor(across.Length(), textureRatio), TextureSideFor(down.Length(), textureRatio));
  // A textured area starts at the same pixel, but takes its extent from the pixels that the
  // texture really has, which follow from the texture's size and the device pixel ratio.
  const QRect windowPixels = _textured ? QRect(across.from, down.from, TexturePixels(textureSize.width(), textureRatio),
                                               TexturePixels(textureSize.height(), textureRatio))
                                       : QRect(across.from, down.from, across.Length(), down.Length());
  // The way back, into the holder's own coordinates: pixels 15 to 30 at a ratio of 1.5 are scene
  // units 10 to 20.
  const QRectF pixels =
      holder->mapRectFromScene(QRectF(windowPixels.x() / ratio.width(), windowPixels.y() / ratio.height(),
                                      windowPixels.width() / ratio.width(), windowPixels.height() / ratio.height()));
  // Values that went through the mapping there and back may differ by rounding alone, so they are
  // compared with a tolerance; whole numbers are compared exactly.
  if (Near(pixels, _pixels) && windowPixels == _windowPixels && textureSize == _textureSize &&
      Near(unitScale, _unitScale)) {
    return;
  }
  // All four are stored before the signal, so that a listener never sees new pixels with an old
  // texture size.
  _pixels = pixels;
  _windowPixels = windowPixels;
  _textureSize = textureSize;
  _unitScale = unitScale;
  Q_EMIT pixelsChanged();
}

}  // namespace brenzo
