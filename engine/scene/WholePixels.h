#pragma once

namespace brenzo {

// The one rule for what is drawn on whole device pixels of the window, counted from its corner: a still picture, a
// picture drawn once, a part of one shown again and the text caret. A picture read by its nearest pixel doubles or
// drops a column where it lies a fraction off them, and a thin bar blurs or vanishes.

// A place that is a whole pixel but for the error of scaling counts as one.
inline constexpr double kPixelTolerance = 1e-4;

// A run of whole device pixels, from the first to the one after the last.
struct PixelSpan {
  int from = 0;
  int to = 0;

  int Length() const { return to - from; }
  bool operator==(const PixelSpan&) const = default;
};

// Every pixel that the span touches, for a picture that may blend at its edges.
PixelSpan PixelsTouched(double from, double to);
// The pixels whose middles the span covers, as the renderer fills them, for an opaque picture.
PixelSpan PixelsCovered(double from, double to);
// At least `pixels` whole pixels of a width that reaches one, but for the tolerance.
int WholePixelsOf(double pixels);
// The least side of a texture, as a picture asks for it in the window's own units, that gives at least `pixels` device
// pixels: the renderer multiplies the side by the ratio and rounds it, and so not every count of pixels can be had.
int TextureSideFor(int pixels, double ratio);

}  // namespace brenzo
