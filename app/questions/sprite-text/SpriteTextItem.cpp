/*
 * Shows a text with sprites in a Qt Quick scene as one textured rectangle. A new text or font goes
 * through Read, which lays the text out afresh; a new look or size only goes through Refresh,
 * which updates the implicit size and asks for a repaint. The repaint picks the font size, has
 * Draw paint the lines into an image and uploads that as a texture. The layout is kept in font
 * sizes, so it outlasts each change of size.
 */
#include "app/questions/sprite-text/SpriteTextItem.h"

#include <cmath>
#include <limits>

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace brenzo {
namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();
constexpr int kOutlineSize = 200;
// In font sizes: how far the baseline lies under a line's middle, and the room for letters that overhang.
constexpr double kBaselineDrop = 0.35;
constexpr double kOverhang = 0.1;
// In pixels, a bound on the texture's longer side before the overhang is added.
constexpr double kLongestSide = 4096;

}  // namespace

SpriteTextItem::SpriteTextItem() {
  setFlag(ItemHasContents);
  connect(this, &SpriteTextItem::textChanged, this, &SpriteTextItem::Read);
  connect(this, &SpriteTextItem::fontChanged, this, &SpriteTextItem::Read);
  connect(this, &SpriteTextItem::lookChanged, this, &SpriteTextItem::Refresh);
  connect(this, &QQuickItem::widthChanged, this, &SpriteTextItem::Refresh);
  connect(this, &QQuickItem::heightChanged, this, &SpriteTextItem::Refresh);
  // The paint node is dropped while the item is hidden, so showing it again needs a repaint.
  connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

// Serves both measuring and drawing, so that words are as wide as the layout took them to be.
// Without hinting, widths grow evenly with the size.
QFont SpriteTextItem::Font() const {
  QFont font(_family);
  font.setPixelSize(kOutlineSize);
  font.setBold(_bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The layout is replaced before the signal, because spokenText is read from it.
void SpriteTextItem::Read() {
  _layout = _text.isEmpty() ? SpriteTextLayout() : SpriteTextLayout(_text, Font());
  Q_EMIT textRead();
  Refresh();
}

// Setting the implicit size can change the real size and so call this again. That ends, because
// the implicit width ignores the real one and the height uses only a width that was set
// explicitly. Rounding the width up keeps a label of its implicit width from wrapping its last
// word.
void SpriteTextItem::Refresh() {
  if (_size > 0) {
    setImplicitSize(std::ceil(_layout.Extent(kUnlimited).width() * _size),
                    _layout.Extent(widthValid() ? width() / _size : kUnlimited).height() * _size);
  }
  Q_EMIT fitted();
  update();
}

double SpriteTextItem::FittedSize() const {
  return _bestFit ? _layout.SizeToFit(size(), _size, _prefersOneLine) : _size;
}

double SpriteTextItem::AlignmentShare() const {
  return _horizontalAlignment == Qt::AlignLeft ? 0 : _horizontalAlignment == Qt::AlignRight ? 1 : 0.5;
}

QImage SpriteTextItem::Draw(const std::vector<SpriteTextLayout::Line>& lines, QSizeF extent, double fontPixels) const {
  const QSizeF padded = extent + 2 * QSizeF(kOverhang, kOverhang);
  QImage image((padded * fontPixels).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

  double top = kOverhang;
  for (const SpriteTextLayout::Line& line : lines) {
    const double middle = top + line.size.height() / 2;
    double left = kOverhang + (extent.width() - line.size.width()) * AlignmentShare();
    for (const SpriteTextLayout::Piece& piece : line.pieces) {
      left += piece.gap;
      if (piece.word.isEmpty()) {
        QRectF box({}, piece.sprite.size * fontPixels);
        box.moveCenter(QPointF(left + piece.size.width() / 2, middle) * fontPixels);
        if (!box.isEmpty()) painter.drawImage(box, piece.sprite.Draw(box.size().toSize()));
      } else {
        // As outlines, because a font's size is a whole number of pixels.
        QPainterPath word;
        // Overlapping strokes of a glyph would otherwise cancel out and leave holes.
        word.setFillRule(Qt::WindingFill);
        word.addText(QPointF(left, middle + kBaselineDrop) * kOutlineSize, Font(), piece.word);
        painter.fillPath(word * QTransform::fromScale(fontPixels / kOutlineSize, fontPixels / kOutlineSize), _color);
      }
      left += piece.size.width();
    }
    top += line.size.height();
  }
  return image;
}

QSGNode* SpriteTextItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  delete oldNode;
  const double fontSize = FittedSize();
  if (!isVisible() || size().isEmpty() || fontSize <= 0) return nullptr;
  const QSizeF extent = _layout.Extent(width() / fontSize);
  if (extent.isEmpty()) return nullptr;

  // A text 100 font sizes long gets at most 40.96 pixels per font size; the rectangle below
  // stretches the coarser image to full size.
  const double fontPixels = std::min(fontSize * _pixelsPerUnit * window()->effectiveDevicePixelRatio(),
                                     kLongestSide / std::max(extent.width(), extent.height()));
  const QImage pixels = Draw(_layout.Lines(width() / fontSize), extent, fontPixels);
  // Negative when the text is larger than the item; centred text then spills over equally on both
  // sides.
  const QSizeF slack = size() - extent * fontSize;
  const QPointF corner(slack.width() * AlignmentShare(), slack.height() / 2);

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(pixels));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(pixels.rect());
  // Worked back from the image's whole pixels, so that rounding does not distort it. The shift
  // puts the text, not its overhang, at the corner.
  node->setRect({corner - QPointF(kOverhang, kOverhang) * fontSize, QSizeF(pixels.size()) * fontSize / fontPixels});
  return node;
}

}  // namespace brenzo
