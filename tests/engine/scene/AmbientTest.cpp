/*
 * Loads templates into layers and counts how often their items move while the test clock goes on.
 * Ambient motion must keep its slower pace, stand still under a hold, when hidden or beneath a
 * full page, and go on afterwards from where it stood.
 */
#include "engine/core/Loop.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

class AmbientMotion : public SceneTest {
 protected:
  // How often `node` moved while the clock went on by `seconds`.
  int MovesIn(const Node& node, double seconds) {
    int moves = 0;
    // Ends the subscription on return, so the handler does not outlive the counter it refers to.
    Owner counting;
    node.On("xChanged", &counting, [&moves] { ++moves; });
    ui.Wait(seconds);
    return moves;
  }

  Node motion = Node::Load("tests/engine/scene/Ambient.qml", LayerNode(Layer::MenuPanels));
  Node pulse = motion.Find("Pulse");
  Node waiting = motion.Find("Waiting");
};

TEST_F(AmbientMotion, InTemplatesMovesAtTheAmbientPaceThereAndBack) {
  EXPECT_NEAR(MovesIn(pulse, 1), 1 / Loop::kAmbientFrameSeconds, 2);
  // Pulse covers 100 units a second, so after 1.5 seconds it is back at 50.
  ui.Wait(0.5);
  // Halfway back.
  EXPECT_NEAR(pulse.Get("x").toDouble(), 50, 6);
}

TEST_F(AmbientMotion, InTemplatesStandsStillWhileHeldOrHiddenUnlessItShowsAboveCovers) {
  ui.Wait(0.5);
  {
    const Loop::Hold still = MainLoop().HoldAmbientMotionStill();
    EXPECT_EQ(MovesIn(pulse, 2), 0);
    EXPECT_NEAR(MovesIn(waiting, 1), 1 / Loop::kAmbientFrameSeconds, 2);
  }
  const double stood = pulse.Get("x").toDouble();
  ui.Wait(0.2);
  // It goes on where it stood.
  EXPECT_NEAR(pulse.Get("x").toDouble(), stood + 20, 6);

  pulse.Hide();
  // Waiting moves even under a hold, so it has to be hidden too before the loop wants no more
  // frames.
  waiting.Hide();
  EXPECT_EQ(MovesIn(pulse, 1), 0);
  EXPECT_FALSE(MainLoop().TimeToNextFrame());
}

TEST_F(AmbientMotion, StandsStillInTheLayersBelowAFullPageThatShows) {
  const Node page = Node::Load("tests/engine/scene/Cover.qml", LayerNode(Layer::QuestionPanels));
  EXPECT_FALSE(LayerNode(Layer::MenuPanels).IsVisible());
  EXPECT_FALSE(LayerNode(Layer::HostGame).IsVisible());
  EXPECT_TRUE(page.IsVisible());
  EXPECT_TRUE(LayerNode(Layer::Gate).IsVisible());
  EXPECT_EQ(MovesIn(pulse, 1), 0);

  page.Hide();
  EXPECT_TRUE(LayerNode(Layer::MenuPanels).IsVisible());
  EXPECT_GT(MovesIn(pulse, 1), 0);

  page.Show();
  // Destroyed while it shows, the page must still give back the layers it hid.
  page.Destroy();
  ui.Step();
  EXPECT_TRUE(LayerNode(Layer::MenuPanels).IsVisible());
  EXPECT_TRUE(LayerNode(Layer::HostGame).IsVisible());
}

TEST_F(AmbientMotion, APageThatOpensOverItsScreenHidesTheRestOfItAndShowsOnlyWhatShowedBefore) {
  const Node screen = Node::Load("tests/engine/scene/OpensOver.qml", LayerNode(Layer::MenuPanels));
  const Node over = screen.Find("Over");
  over.Show();
  EXPECT_FALSE(screen.Find("Shown").IsVisible());
  EXPECT_FALSE(LayerNode(Layer::HostGame).IsVisible());
  EXPECT_TRUE(screen.IsVisible());
  // Pulse is on another screen of the same layer, which the page does not hide.
  EXPECT_GT(MovesIn(pulse, 1), 0);

  over.Hide();
  EXPECT_TRUE(screen.Find("Shown").IsVisible());
  // This was closed before the page opened, so closing the page must not show it.
  EXPECT_FALSE(screen.Find("Closed").IsVisible());
  EXPECT_TRUE(LayerNode(Layer::HostGame).IsVisible());
}

}  // namespace
}  // namespace brenzo
