/*
 * Checks the intro banners: in portrait, three questions get three banners that appear one after
 * another, and in landscape, eight questions share a single banner showing the total.
 */
#include "app/questions/intro/IntroScreens.h"
#include "engine/scene/Layers.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using IntroScreenTest = SceneTest;

TEST_F(IntroScreenTest, ABannerPopsUpForEachQuestionOrOneForMany) {
  // The count is set after Create, so the screen has to read it later than its construction.
  Create<IntroScreenPortrait>(LayerNode(Layer::MenuPanels))->numberOfQuestions = 3;
  ui.Wait(4);
  EXPECT_TRUE(ui.IsShowing("Banner0"));
  EXPECT_FALSE(ui.IsShowing("Banner1"));
  ui.Wait(2);
  EXPECT_EQ(ui.Text("Banner2"), "3");
  EXPECT_FALSE(ui.IsShowing("Banner3"));
  KeepShot(ui, "math-intro");

  RestartStage();
  Create<IntroScreenLandscape>(LayerNode(Layer::MenuPanels))->numberOfQuestions = 8;
  ui.Wait(6);
  EXPECT_EQ(ui.Text("Banner0"), "8");
  EXPECT_FALSE(ui.IsShowing("Banner1"));
}

}  // namespace
}  // namespace brenzo
