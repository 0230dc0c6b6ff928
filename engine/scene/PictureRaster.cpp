/*
 * Turns a picture's look and a box size into an image at the resolution asked for. Rasterise takes
 * the lock, looks for a kept drawing and otherwise makes one: scaled or sliced first, then tinted,
 * then shaded, and at last rounded or marked as opaque. NaturalSizeOf takes the same lock, as both
 * reach the table of measured sizes through SizeOf. DrawnPart needs no lock: it reads nothing but
 * the finished image that it is given.
 */
#include "engine/scene/PictureRaster.h"

#include <algorithm>
#include <mutex>

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace brenzo {
namespace {

// Small drawings repeat (cells, coins, hearts) and are kept; a large one is mostly a single scenery, whose texture
// already holds its pixels.
constexpr int kCacheBytes = 2 << 20;
// At four bytes a pixel, a drawing of 256 by 256 is just small enough to be kept.
constexpr int kLargestCachedBytes = 256 << 10;
constexpr int kLongestSide = 4096;

// Pictures are measured on the main thread and drawn on the render thread.
std::mutex mutex;

// Every picture is measured when its template loads, but most are drawn later or never, so this reads only the
// opening tag.
QSizeF ViewBoxOf(const QString& source) {
  const auto path = Resources::Find(source);
  if (!path) {
    Log::Fault("There is no picture \"" + source + '"');
    return {0, 0};
  }
  QFile file(*path);
  file.open(QIODevice::ReadOnly);
  QXmlStreamReader drawing(&file);
  drawing.readNextStartElement();
  // The width and height are the third and fourth numbers: "0 0 120 80" gives 120 by 80. A number
  // that is absent or unreadable counts as 0, which makes the size empty.
  const QStringList box = drawing.attributes().value("viewBox").toString().simplified().split(' ');
  return {box.value(2).toDouble(), box.value(3).toDouble()};
}

// Call it only with the mutex held, as the table is shared between threads. Code that already
// holds the mutex must call this and not NaturalSizeOf, which would lock it a second time.
QSizeF SizeOf(const PictureLook& look) {
  static QHash<QString, QSizeF> sizes;
  if (!look.image.isNull()) return look.image.size();
  if (look.source.isEmpty()) return {0, 0};
  // The empty size of a picture that was not found is kept too, so its fault is logged once and
  // not at each measuring.
  if (!sizes.contains(look.source)) sizes.insert(look.source, ViewBoxOf(look.source));
  return sizes.value(look.source);
}

// Reads the pixels as one run, which holds for formats of 32 bits a pixel, whose lines have no
// padding between them.
bool IsOpaque(const QImage& image) {
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
  return std::all_of(pixels, pixels + image.width() * image.height(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

// Keeps each side between 1 and kLongestSide, so 5000 by 0 becomes 4096 by 1. The result may thus
// differ from the size asked for, and callers go on with the image's own size.
QImage Blank(QSize size) {
  QImage image(size.boundedTo({kLongestSide, kLongestSide}).expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage DrawScaled(const PictureLook& look, QSize pixels) {
  QImage result = Blank(pixels);
  QRectF target(result.rect());
  if (look.fill == Picture::Fill::Crop) {
    // The picture covers the whole box and sticks out on one axis. One of 200 by 100 in a box of
    // 100 by 100 keeps its size, and a focal x of 0.25 puts its left edge at (100 - 200) * 0.25 =
    // -25. The focal y counts from the bottom, hence the 1 minus.
    target.setSize(SizeOf(look).scaled(result.size(), Qt::KeepAspectRatioByExpanding));
    target.moveTo((result.width() - target.width()) * look.focalPoint.x(),
                  (result.height() - target.height()) * (1 - look.focalPoint.y()));
  }
  QPainter painter(&result);
  if (look.image.isNull()) {
    QSvgRenderer(Resources::Find(look.source).value_or("")).render(&painter, target);
  } else {
    // Scaled smoothly beforehand, because this painter has no smooth transformation set and would
    // pick single pixels.
    painter.drawImage(target,
                      look.image.scaled(target.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return result;
}

// Keeps the outer thirds of the picture at their natural size, as far as they fit, and stretches the middle.
QImage DrawSliced(const PictureLook& look, QSize pixels, double pixelsPerUnit) {
  const QImage natural = DrawScaled(look, (SizeOf(look) * pixelsPerUnit).toSize());
  QImage result = Blank(pixels);
  const int border = std::min(natural.width(), natural.height()) / 3;
  // In a box too small for both borders they shrink until they meet. A natural size of 90 by 60
  // has a border of 20, but in a box 30 wide it is drawn 15 wide, which leaves the middle column
  // no width.
  const int drawnBorder = std::min({border, result.width() / 2, result.height() / 2});
  // Gives one of nine cells. The same cuts serve the source and the target, each with its own size
  // and border, so that corners match corners.
  const auto cell = [](QSize size, int edge, int column, int row) {
    const int xs[] = {0, edge, size.width() - edge, size.width()};
    const int ys[] = {0, edge, size.height() - edge, size.height()};
    return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
  };
  QPainter painter(&result);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.drawImage(cell(result.size(), drawnBorder, column, row), natural,
                        cell(natural.size(), border, column, row));
    }
  }
  return result;
}

void Tint(QImage& image, const QColor& tint) {
  // Pixel and factor are both premultiplied, so their product is too, and the tint's alpha also
  // thins the picture. A red of 100 under a factor of 128 becomes 100 * 128 / 255 = 50.
  const QRgb factor = qPremultiply(tint.rgba());
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb* pixel = line; pixel != line + image.width(); ++pixel) {
      *pixel = qRgba(qRed(*pixel) * qRed(factor) / 255, qGreen(*pixel) * qGreen(factor) / 255,
                     qBlue(*pixel) * qBlue(factor) / 255, qAlpha(*pixel) * qAlpha(factor) / 255);
    }
  }
}

// A veil of `shade` over each pixel, as much as the pixel covers: drawn over a screen under the same veil, the picture
// looks as if the veil lay over both.
void Shade(QImage& image, const QColor& shade) {
  const QRgb veil = qPremultiply(shade.rgba());
  const int keep = 255 - qAlpha(veil);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb* pixel = line; pixel != line + image.width(); ++pixel) {
      const int alpha = qAlpha(*pixel);
      // The veil's share is weighted by the pixel's alpha, so a clear pixel stays clear and no
      // colour exceeds its alpha. The 127 rounds to the nearest. Under black of alpha 128, an
      // opaque 255 becomes (255 * 127 + 127) / 255 = 127.
      const auto mix = [&](int own, int over) { return (own * keep + over * alpha + 127) / 255; };
      *pixel = qRgba(mix(qRed(*pixel), qRed(veil)), mix(qGreen(*pixel), qGreen(veil)), mix(qBlue(*pixel), qBlue(veil)),
                     alpha);
    }
  }
}

QImage RoundCorners(const QImage& image, double radius) {
  QImage result = Blank(image.size());
  QPainterPath outline;
  outline.addRoundedRect(result.rect(), radius, radius);
  QPainter painter(&result);
  painter.setRenderHint(QPainter::Antialiasing);
  // The image serves as the brush, pixel on pixel, so only the outline is smoothed and its corners
  // stay clear.
  painter.fillPath(outline, image);
  return result;
}

QImage Draw(const PictureLook& look, QSize pixels, double pixelsPerUnit) {
  QImage image =
      look.fill == Picture::Fill::Sliced ? DrawSliced(look, pixels, pixelsPerUnit) : DrawScaled(look, pixels);
  // The tint comes before the shade, or it would colour the veil as well.
  if (look.tint != Qt::white) Tint(image, look.tint);
  if (look.shade.alpha() > 0) Shade(image, look.shade);
  if (look.radius > 0) return RoundCorners(image, look.radius * pixelsPerUnit);
  // The renderer skips whatever lies below a picture that it knows to be opaque.
  if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

bool IsClear(const QImage& image, int x, int y) {
  return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) == 0;
}

}  // namespace

QSizeF NaturalSizeOf(const PictureLook& look) {
  const std::lock_guard lock(mutex);
  return SizeOf(look);
}

QImage Rasterise(const PictureLook& look, QSizeF size, double pixelsPerUnit) {
  static QCache<QString, QImage> cache(kCacheBytes);
  const std::lock_guard lock(mutex);
  const QSize pixels = (size * pixelsPerUnit).toSize();
  // An image handed in has no name to be found by, so it is drawn anew each time.
  if (!look.image.isNull()) return Draw(look, pixels, pixelsPerUnit);

  const QString key = look.source + QString::asprintf(" %dx%d %x %x %d %g %g,%g", pixels.width(), pixels.height(),
                                                      look.tint.rgba(), look.shade.rgba(), static_cast<int>(look.fill),
                                                      look.radius, look.focalPoint.x(), look.focalPoint.y());
  // The copy shares its pixels with the kept image and stays valid when the cache drops that one.
  if (const QImage* cached = cache.object(key)) return *cached;
  const QImage image = Draw(look, pixels, pixelsPerUnit);
  if (image.sizeInBytes() <= kLargestCachedBytes) cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

QRect DrawnPart(const QImage& image) {
  // Draw gives opaque pictures a format without alpha, which spares them the search.
  if (!image.hasAlphaChannel()) return image.rect();
  const int width = image.width();
  const int height = image.height();
  const auto rowIsClear = [&](int y) {
    for (int x = 0; x < width; ++x) {
      if (!IsClear(image, x, y)) return false;
    }
    return true;
  };
  int top = 0;
  while (top < height && rowIsClear(top)) ++top;
  // Past this point some pixel shows, and that is what ends the three loops below, which check no
  // bounds.
  if (top == height) return {};
  int bottom = height - 1;
  while (rowIsClear(bottom)) --bottom;
  const auto columnIsClear = [&](int x) {
    for (int y = top; y <= bottom; ++y) {
      if (!IsClear(image, x, y)) return false;
    }
    return true;
  };
  int left = 0;
  while (columnIsClear(left)) ++left;
  int right = width - 1;
  while (columnIsClear(right)) --right;
  constexpr int kMargin = 1;
  // Visible columns 3 to 5 become 2 to 6; at the image's edge the margin is cut off.
  return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-kMargin, -kMargin, kMargin, kMargin) & image.rect();
}

}  // namespace brenzo
