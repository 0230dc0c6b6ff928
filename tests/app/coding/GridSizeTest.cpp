#include "app/coding/board/BrenzoProgGridSize.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using CodingGridSize = SceneTest;

TEST_F(CodingGridSize, OnlyTheOneNarrowScreenTightensThePicker) {
  const Node panel(stage->Instantiate("app/coding/board/CommandPanel.qml", stage->Root().Item(), {}));
  const Node choices = panel.Find("IndexPanel/Choices");
  const Node choice = choices.Find("Count1");
  const QSizeF usual = choice.Size();
  const auto* fix = Create<BrenzoProgGridSize>(choices);

  fix->FitToScreen({2436, 1125});
  EXPECT_EQ(choice.Size(), usual);
  fix->FitToScreen({1125, 2436});
  EXPECT_EQ(choice.Size(), QSizeF(130, 130));
  EXPECT_EQ(choices.Get("leftPadding").toInt(), 50);
}

}  // namespace
}  // namespace brenzo
