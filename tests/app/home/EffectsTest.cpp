/*
 * Runs the home screen's small animations over simulated time and checks where they start, end and
 * repeat. The panel tests take a node's own position or scale as the open state and animate to and
 * from it. The last test advances a plain struct by hand and needs no scene.
 */
#include "app/home/effects/ImageBlinker.h"
#include "app/home/effects/RotatingBackground.h"
#include "app/home/effects/TweenMe.h"
#include "engine/scene/Layers.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

class EffectsTest : public SceneTest {
 protected:
  Node panel = Node::Load("tests/app/home/Box.qml", LayerNode(Layer::MenuPanels));
};

TEST_F(EffectsTest, APanelSlidesInByItsOwnWidthAndBackOut) {
  panel.SetPosition({100, 0});
  auto* tween = Create<PlaneTweener>(panel, TweenSettings{.showEffect = ShowEffect::FromLeft});
  int finished = 0;
  tween->Show([&] { ++finished; });
  // Show moves the panel to its starting place at once: 100 less its width of 300 is -200.
  EXPECT_EQ(panel.Position(), QPointF(-200, 0));
  ui.Wait(0.5);
  EXPECT_EQ(panel.Position(), QPointF(100, 0));

  tween->Show([&] { ++finished; });
  // Closing cuts off the opening that has just begun. Its callback is dropped, so finished stays
  // at 1.
  tween->Close();
  ui.Wait(0.5);
  EXPECT_EQ(panel.Position(), QPointF(-200, 0));
  EXPECT_FALSE(panel.IsVisible());
  EXPECT_EQ(finished, 1);
}

TEST_F(EffectsTest, APanelOpensWhenShownAndClosesByItself) {
  // Hidden before the effect is attached, so that the Show below is what starts it.
  panel.Hide();
  Create<TweenMe>(panel, TweenSettings{.showEffect = ShowEffect::Scale0to1,
                                       .scaleDimension = ScaleDimension::Y,
                                       .DisabledAnimation = true,
                                       .DisabledAfter = 2,
                                       .showOnEnable = true});
  ui.Wait(0.1);
  panel.Show();
  // Just the Y scale is animated, so X stays at 1 from the start.
  EXPECT_EQ(panel.Scale(), QPointF(1, 0));
  ui.Wait(1);
  EXPECT_EQ(panel.Scale(), QPointF(1, 1));
  // 1 + 1.5 = 2.5 seconds have now passed, more than the 2 after which the panel closes itself.
  ui.Wait(1.5);
  EXPECT_FALSE(panel.IsVisible());
}

TEST_F(EffectsTest, ABlinkerGoesRoundItsPicturesFromTheSecond) {
  const auto picture = Node::Load<Picture>("modules/Kit/Picture.qml", panel);
  Create<ImageBlinker>(picture, QStringList{"Art/star", "Art/coin"});
  ui.Wait(0.6);
  EXPECT_EQ(picture.Source(), "Art/coin");
  // After the last picture the list starts again from its first.
  ui.Wait(0.5);
  EXPECT_EQ(picture.Source(), "Art/star");
}

TEST(Turning, FlipsAtItsGreatestTilt) {
  // The 20 is the whole swing, so the tilt turns round at 10 and at -10.
  Pim::Turning turning{.flip = true, .maxAngleTilt = 20};
  for (const double tilt : {10, 0, -10, 0, 10}) {
    turning.Advance(1);
    EXPECT_EQ(turning.angleTilt, tilt);
  }
}

}  // namespace
}  // namespace brenzo
