#include <initializer_list>

#include <QtGlobal>
#include <gmock/gmock.h>

#include "engine/scene/WholePixels.h"

namespace brenzo {
namespace {

TEST(WholePixels, ABarIsAtLeastOnePixelAndNoWiderThanItNeeds) {
  EXPECT_EQ(WholePixelsOf(0.3), 1);
  EXPECT_EQ(WholePixelsOf(2 + 1e-9), 2);
  EXPECT_EQ(WholePixelsOf(2.1), 3);
}

// A picture that blends takes every pixel that it touches, and an opaque one those whose middles it covers. What
// moves keeps its length wherever it lies, and a bar ends at its nearest pixels.
TEST(WholePixels, EachFitLaysASpanOnWholePixelsItsOwnWay) {
  const struct {
    double from, to;
    PixelSpan touched, covered, moved, nearest;
  } cases[] = {
      {0, 10, {0, 10}, {0, 10}, {0, 10}, {0, 10}},
      {0.5, 10.5, {0, 11}, {0, 10}, {1, 11}, {1, 11}},
      {0.4, 9.6, {0, 10}, {0, 10}, {0, 10}, {0, 10}},
      {0.6, 9.4, {0, 10}, {1, 9}, {1, 10}, {1, 9}},
      {0.4, 10.4, {0, 11}, {0, 10}, {0, 10}, {0, 10}},
      {0.6, 10.4, {0, 11}, {1, 10}, {1, 11}, {1, 10}},
      {0.6, 10.6, {0, 11}, {1, 11}, {1, 11}, {1, 11}},
      {3.2, 3.4, {3, 4}, {3, 3}, {3, 4}, {3, 4}},
      // The error of scaling leaves a whole place whole.
      {2 - 1e-9, 7 + 1e-9, {2, 7}, {2, 7}, {2, 7}, {2, 7}},
      {-3.25, -1.5, {-4, -1}, {-3, -2}, {-3, -1}, {-3, -2}},
      {-1.6, 2 + 1e-9, {-2, 2}, {-2, 2}, {-2, 2}, {-2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_EQ(PixelsTouched(c.from, c.to), c.touched);
    EXPECT_EQ(PixelsCovered(c.from, c.to), c.covered);
    EXPECT_EQ(PixelsMoved(c.from, c.to), c.moved);
    EXPECT_EQ(PixelsNearest(c.from, c.to), c.nearest);
  }
}

// The stage begins on a whole pixel, reaches as far as it may and, where that is all of the window, its last pixel.
TEST(WholePixels, ACentredRunBeginsAndEndsOnWholePixelsOfTheWindow) {
  struct Case {
    double extent, reach, ratio;
    bool stretched;
    double startPixels, lengthPixels;
  };
  for (const Case& c : std::initializer_list<Case>{
           {601, 1000, 1, true, 0, 601},
           {601, 400.5, 1, true, 101, 400},
           {601, 1000, 1.25, true, 0, 751},
           {601, 1000, 1.25, false, 0, 752},
           {541, 300, 1.5, false, 181, 450},
       }) {
    SCOPED_TRACE(testing::Message() << c.extent << " at " << c.ratio << (c.stretched ? " stretched" : ""));
    const double pixelsPerUnit = PixelsPerUnit(c.extent, c.ratio, c.stretched);
    const WindowRun run = CentredRun(c.extent, c.reach, c.ratio, c.stretched);
    EXPECT_NEAR(run.start * pixelsPerUnit, c.startPixels, 1e-9);
    EXPECT_NEAR(run.length * pixelsPerUnit, c.lengthPixels, 1e-9);
  }
}

// The renderer makes a texture of the side that it is asked for times the ratio, rounded.
TEST(WholePixels, ATextureIsAskedForTheLeastSideThatGivesThePixels) {
  for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
    for (int pixels = 1; pixels < 40; ++pixels) {
      SCOPED_TRACE(testing::Message() << pixels << " pixels at " << ratio);
      const int side = TextureSideFor(pixels, ratio);
      EXPECT_GE(qRound(side * ratio), pixels);
      EXPECT_LT(qRound((side - 1) * ratio), pixels);
      EXPECT_LE(qRound(side * ratio), pixels + 1) << "a texture of one pixel more at most";
    }
  }
  EXPECT_EQ(TextureSideFor(812, 1.5), 541);
}

}  // namespace
}  // namespace brenzo
