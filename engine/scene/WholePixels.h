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
// Moved to the nearest pixel, and as many pixels long wherever it lies, for a picture of something that moves by
// fractions of a pixel: it keeps to one picture, drawn once, which moves by whole pixels.
PixelSpan PixelsMoved(double from, double to);
// Each end at its nearest pixel, and at least one pixel long, for a bar that ends where its neighbours do.
PixelSpan PixelsNearest(double from, double to);
// At least `pixels` whole pixels of a width that reaches one, but for the tolerance.
int WholePixelsOf(double pixels);
// The device pixels that a side of a texture gives, as a picture asks for it in the window's own units: the renderer
// multiplies the side by the ratio and rounds it.
int TexturePixels(int side, double ratio);
// The least side of a texture that gives at least `pixels` device pixels; not every count of pixels can be had.
int TextureSideFor(int pixels, double ratio);

// Device pixels for each of the window's units along a side of `extent` units, where the device pixel ratio is
// `ratio`. The graphics path, which draws items into textures, stretches the window's whole units over all of its
// pixels, where a unit is not a whole number of them; the software renderer does not.
double PixelsPerUnit(double extent, double ratio, bool stretched);
// How far the window's pixels reach along a side of `extent` units, in its units: on the software renderer, past its
// size by a fraction of a unit where a unit is not a whole number of pixels.
double WindowExtent(double extent, double ratio, bool stretched);
// Where a run of at most `reach` units, centred along a side of the window of `extent` units, begins and ends on
// whole device pixels, in the window's units.
struct WindowRun {
  double start = 0;
  double length = 0;
};
WindowRun CentredRun(double extent, double reach, double ratio, bool stretched);

}  // namespace brenzo
