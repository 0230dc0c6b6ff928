#include <QtGlobal>
#include <gmock/gmock.h>

#include "engine/scene/WholePixels.h"

namespace brenzo {
namespace {

TEST(WholePixels, APictureThatBlendsTakesEveryPixelItTouchesAndAnOpaqueOneThoseItFills) {
  struct Case {
    double from, to;
    PixelSpan touched, covered;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, 10, {0, 10}, {0, 10}},
           {0.5, 10.5, {0, 11}, {0, 10}},
           {0.4, 9.6, {0, 10}, {0, 10}},
           {0.6, 9.4, {0, 10}, {1, 9}},
           // The error of scaling leaves a whole place whole.
           {2 - 1e-9, 7 + 1e-9, {2, 7}, {2, 7}},
           {-3.25, -1.5, {-4, -1}, {-3, -2}},
       }) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_EQ(PixelsTouched(c.from, c.to), c.touched);
    EXPECT_EQ(PixelsCovered(c.from, c.to), c.covered);
  }
}

TEST(WholePixels, ABarIsAtLeastOnePixelAndNoWiderThanItNeeds) {
  EXPECT_EQ(WholePixelsOf(0.3), 1);
  EXPECT_EQ(WholePixelsOf(2 + 1e-9), 2);
  EXPECT_EQ(WholePixelsOf(2.1), 3);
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
