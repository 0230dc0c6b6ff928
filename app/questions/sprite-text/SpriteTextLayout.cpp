/*
 * Reads a text with sprite tags into pieces, breaks these into lines and finds the font size at
 * which they fit a box. Reader does the first step once per text and marks where a line may begin.
 * Lines then works from these marks for a given width, Extent adds up its lines, and SizeToFit
 * calls Extent for one size after another. Lengths are multiples of the font size, so a box is
 * divided by a size before it is compared with them.
 */
#include "app/questions/sprite-text/SpriteTextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>

namespace brenzo {
namespace {

using Piece = SpriteTextLayout::Piece;

constexpr int kMeasuringSize = 200;
constexpr double kLineHeight = 1.25;
// Added to a sprite's width and height alike.
constexpr double kSpriteGap = 0.06;
constexpr double kSmallestSize = 8;
// A text that prefers one line shrinks to this share of the size that it could have on several.
constexpr double kOneLineShare = 0.62;
constexpr int kFittingSteps = 12;
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

// Cuts a text into pieces.
class Reader {
 public:
  explicit Reader(const QFont& font) : _metrics(font) {}

  std::vector<Piece> Read(const QString& text) {
    // The first group is the asset, the second the sprite, whose quotes may be missing. A <nobr>
    // fills neither.
    static const QRegularExpression kMarkup(R"re(<sprite="Brenzo/([^"]*)" name="?([^"<>]*)"?>|</?nobr>)re");
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : kMarkup.globalMatch(text)) {
      const SpriteAsset* asset = FindSpriteAsset(match.captured(1));
      // `position` stays where it is, so a tag with an unknown asset is read as ordinary text
      // along with what follows.
      if (match.hasCaptured(1) && !asset) continue;
      AddText(text.mid(position, match.capturedStart() - position));
      position = match.capturedEnd();
      if (asset) {
        AddSprite(asset->Find(match.captured(2)));
      } else {
        _unbroken = match.captured() == "<nobr>";
        // The first piece after <nobr> may still begin a line; only those after it are held
        // together.
        _beginsUnbroken = _unbroken;
      }
    }
    AddText(text.mid(position));
    return std::move(_pieces);
  }

 private:
  double Width(const QString& text) const { return _metrics.horizontalAdvance(text) / kMeasuringSize; }

  // Blanks add up, so two of them make a double gap, while several newlines in a row make just one
  // break. Blanks or newlines at the very end have no piece to go with and are lost.
  void AddText(const QString& text) {
    static const QRegularExpression kParts(R"(\n|[ \t\r]|[^ \t\r\n]+)");
    for (const QRegularExpressionMatch& match : kParts.globalMatch(text)) {
      const QString part = match.captured();
      if (part == "\n") {
        _next.followsNewline = true;
      } else if (part.trimmed().isEmpty()) {
        _next.gap += Width(" ");
      } else {
        _next.word = part;
        Add({Width(part), kLineHeight});
      }
    }
  }

  // A sprite that its asset lacks is a blank.
  void AddSprite(const Sprite* sprite) {
    // The piece takes a copy, with the sheet that the sprite has at this moment.
    if (sprite) _next.sprite = *sprite;
    Add(sprite ? sprite->size + QSizeF(kSpriteGap, kSpriteGap) : QSizeF(1, 1));
  }

  void Add(QSizeF size) {
    _next.size = size;
    // What follows "=" stays with it, so that no answer stands alone on a line.
    const bool glued = (_unbroken && !_beginsUnbroken) || (!_pieces.empty() && _pieces.back().word == "=");
    // A newline breaks even inside <nobr>. Pieces without a blank between them stay together, as a
    // number and the sprite right after it do. In "4 + 3 = 7" the "7" has a gap but follows "=",
    // so a line may begin at "=" and not at "7".
    _next.mayBeginLine = _next.followsNewline || (_next.gap > 0 && !glued);
    _beginsUnbroken = false;
    _pieces.push_back(std::exchange(_next, {}));
  }

  QFontMetricsF _metrics;
  std::vector<Piece> _pieces;
  Piece _next;
  bool _unbroken = false;
  bool _beginsUnbroken = false;
};

// Leaves out the gap before the first piece. The pieces must not be empty.
double WidthOf(std::span<const Piece> pieces) {
  double width = -pieces.front().gap;
  for (const Piece& piece : pieces) width += piece.gap + piece.size.width();
  return width;
}

bool IsRowOfSprites(std::span<const Piece> run) {
  return std::ranges::all_of(run, [](const Piece& piece) { return piece.word.isEmpty(); });
}

void Append(SpriteTextLayout::Line& line, std::span<const Piece> pieces) {
  for (Piece piece : pieces) {
    if (line.pieces.empty()) piece.gap = 0;
    line.size = {line.size.width() + piece.gap + piece.size.width(), std::max(line.size.height(), piece.size.height())};
    line.pieces.push_back(std::move(piece));
  }
}

}  // namespace

SpriteTextLayout::SpriteTextLayout(const QString& text, QFont font) {
  font.setPixelSize(kMeasuringSize);
  _pieces = Reader(font).Read(text);
}

// Fills lines greedily with runs, a run being the pieces up to the next one that may begin a line.
// A run wider than the line gets a line of its own and, unless it is all sprites, sticks out.
std::vector<SpriteTextLayout::Line> SpriteTextLayout::Lines(double width) const {
  std::vector<Line> lines;
  for (auto first = _pieces.begin(); first != _pieces.end();) {
    const auto end = std::find_if(first + 1, _pieces.end(), [](const Piece& piece) { return piece.mayBeginLine; });
    std::span<const Piece> run(first, end);
    const double runWidth = WidthOf(run);
    if (lines.empty() || first->followsNewline || lines.back().size.width() + first->gap + runWidth > width) {
      lines.emplace_back();
    }
    if (runWidth > width && IsRowOfSprites(run)) {
      const double count = static_cast<double>(run.size());
      // Six sprites of 1.06 in a width of 5: four fit, so two rows are needed, and these take
      // three each instead of four and two. The lower bound of 1 covers a sprite that is wider
      // than the line.
      const double rows = std::ceil(count / std::max(1.0, std::floor(width / runWidth * count)));
      // Stops while a last row is still left, which the Append below puts on the line just opened.
      for (const auto perRow = static_cast<std::size_t>(std::ceil(count / rows)); run.size() > perRow;) {
        Append(lines.back(), run.first(perRow));
        run = run.subspan(perRow);
        lines.emplace_back();
      }
    }
    Append(lines.back(), run);
    first = end;
  }
  return lines;
}

QSizeF SpriteTextLayout::Extent(double width) const {
  QSizeF extent(0, 0);
  for (const Line& line : Lines(width)) {
    extent = {std::max(extent.width(), line.size.width()), extent.height() + line.size.height()};
  }
  return extent;
}

// Compares the size for the unwrapped text with the best size for wrapped text. If 10 by 1.25 font
// sizes go into a box 200 wide and 100 high with `largest` at 40, one line allows 20. If wrapping
// allows 30, a text that prefers one line stays at just under 20, since 0.62 * 30 is 18.6;
// otherwise it gets 30.
double SpriteTextLayout::SizeToFit(QSizeF box, double largest, bool prefersOneLine) const {
  // Without pieces the extent is zero, and the divisions below would fail.
  if (_pieces.empty() || box.isEmpty()) return largest;
  const QSizeF unwrapped = Extent(kUnlimited);
  const double onOneLine = std::min({largest, box.width() / unwrapped.width(), box.height() / unwrapped.height()});

  // The search goes up from here and does not test this starting size itself.
  double fitting = std::min(std::max(onOneLine, kSmallestSize), largest);
  double tooLarge = largest;
  for (int step = 0; step < kFittingSteps && fitting < tooLarge; ++step) {
    // The first step tries `largest`, which ends the search if it fits. The other eleven halve the
    // range: from 20 to 40, down to about 0.01.
    const double size = step == 0 ? largest : (fitting + tooLarge) / 2;
    const QSizeF extent = Extent(box.width() / size) * size;
    (extent.width() <= box.width() && extent.height() <= box.height() ? fitting : tooLarge) = size;
  }
  // Just under, lest rounding wrap the line after all.
  constexpr double kMargin = 0.9999;
  const bool keepsLine = fitting <= onOneLine || (prefersOneLine && onOneLine >= kOneLineShare * fitting);
  return keepsLine && onOneLine < largest ? onOneLine * kMargin : fitting;
}

// Sprites leave no trace, and words are joined by one blank whatever stood between them.
QString SpriteTextLayout::PlainText() const {
  QStringList words;
  for (const Piece& piece : _pieces) {
    if (!piece.word.isEmpty()) words.append(piece.word);
  }
  return words.join(' ');
}

}  // namespace brenzo
