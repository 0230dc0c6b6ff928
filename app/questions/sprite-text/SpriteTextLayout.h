#pragma once

#include <vector>

#include <QFont>
#include <QRectF>

#include "app/questions/sprite-text/SpriteAssets.h"

namespace brenzo {

// A text with sprite tags, broken into lines. It works in font sizes, so one reading serves every size.
class SpriteTextLayout {
 public:
  // A word or a sprite.
  struct Piece {
    QString word;
    Sprite sprite;
    QSizeF size;
    // The blank in front of it, which is dropped at the start of a line.
    double gap = 0;
    bool followsNewline = false;
    bool mayBeginLine = true;
  };

  struct Line {
    std::vector<Piece> pieces;
    QSizeF size{0, 0};
  };

  SpriteTextLayout() = default;
  // Only <nobr> and the tags of bundled assets are markup. The font's size does not matter.
  SpriteTextLayout(const QString& text, QFont font);

  // Lines break at blanks and, in a row of sprites that is too long, into equal parts. A word is never broken.
  std::vector<Line> Lines(double width) const;
  QSizeF Extent(double width) const;
  // The greatest font size up to `largest` at which the text fits the box.
  double SizeToFit(QSizeF box, double largest, bool prefersOneLine) const;
  // The words alone.
  QString PlainText() const;

 private:
  std::vector<Piece> _pieces;
};

}  // namespace brenzo
