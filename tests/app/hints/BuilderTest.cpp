/*
 * Builds hint pictures from JSON templates on a test panel and checks the nodes, grids and log
 * lines that result. The fixture holds one creator, the panel it draws into and a Question whose
 * varVals feed the templates, so a test sets the variables first and builds second. Templates come
 * either from text in the test or from bundled resources, and both go through SetupQuestionVisual.
 * A build can change varVals as it goes, which makes the order of a template's objects matter.
 */
#include <nlohmann/json.hpp>

#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/questions/hints/BrenzoVisualHintManager.h"
#include "app/services/AppSession.h"
#include "engine/storage/Resources.h"
#include "sdk/core/records/Question.h"
#include "sdk/manager/SdkCache.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

class HintBuilding : public SceneTest {
 protected:
  HintBuilding() {
    creator =
        Create<BrenzoVisualHintCreator>(Node::Load("tests/app/hints/HintPanel.qml", LayerNode(Layer::MenuPanels)));
    panel = creator->GetVisualHintPanel();
    PlaySubject("prog");
    ui.Step();
  }

  // Emplacing replaces the whole cached player, so fields other than Subject go back to their
  // defaults.
  static void PlaySubject(const QString& subject) { Cache().currentPlayer.emplace().Subject = subject; }
  // Single quotes stand for double ones.
  void Build(QString objects) {
    // The replacement changes the by-value copy in place, leaving the caller's string alone. An
    // apostrophe inside a template's text would become a double quote too and break the JSON.
    creator->SetupQuestionVisual(Json::JsonDecode("{\"objects\": [" + objects.replace('\'', '"') + "]}"), question);
  }
  void BuildBundled(const QString& name) {
    // Clearing first lets a test build several pictures in a row without the child counts adding
    // up. Build does not clear, so its callers do so when they need it.
    creator->ResetPanel();
    creator->SetupQuestionVisual(Json::JsonDecode(*Resources::ReadText("Brenzo/VisualHints/Json/" + name)), question);
  }

  BrenzoVisualHintCreator* creator;
  Node panel;
  Question question;
};

TEST_F(HintBuilding, DrawsEveryKindOfObject) {
  // n starts at 3. That makes the condition n - 3 zero, so the 'never' text is left out, and the
  // label then sets n to 4 before the fan reads its count.
  question.varVals = {{"n", "3"}};
  Build(R"(
      {'name': 'pie', 'pie': {'value1': {'val': 'n'}, 'value2': 8}, 'width': 260, 'height': 260, 'x': -340, 'y': 340},
      {'name': 'box', 'width': 600, 'height': 200, 'x': 180, 'y': 380, 'contents': {'alignment': 'left', 'objects': [
          {'count': 2, 'image': 'checkpoint'}, {'count': 1, 'text': '+'}, {'count': 1, 'image': 'checkpoint', 'hide': 1},
          {'count': 1, 'max': 2, 'image': 'obstacle1'}]}},
      {'text': 'never', 'condition': {'-': ['n', 3]}, 'setval': [{'value': 'n', 'set': 0}]},
      {'name': 'label', 'text': {'cellheight': 'box'}, 'size': 90, 'txalign': 'left', 'x': 100, 'y': 200, 'rotate': 10,
       'setval': [{'value': 'n', 'set': 4}]},
      {'name': 'fan', 'count': {'val': 'n'}, 'image': 'hcharacter4', 'width': 140, 'height': 140, 'y': 440,
       'x': {'*': [{'-': [{'val': 'index'}, 2]}, 150]}, 'rotate': {'*': [{'val': 'index'}, -10]}},
      {'name': 'half', 'image': 'checkpoint', 'width': 200, 'height': 200, 'mask': 0.5, 'x': -400, 'y': 300},
      {'image': 'checkpoint', 'width': 200, 'height': 200, 'maskv': 0.5, 'x': -400, 'y': 100},
      {'image': 'hcharacter4', 'width': 160, 'height': 160, 'flipv': 1, 'x': -200, 'y': 100},
      {'image': 'grid22topLeft', 'sliced': 1, 'width': 240, 'height': 150, 'x': -180, 'y': 300},
      {'name': 'grid', 'rows': 3, 'columns': 4, 'spacing': 10, 'width': 400, 'height': 310, 'x': 250, 'y': -300,
       'pathlist': '1,0;9,9;1,1'})");

  // One child for each drawn object but the fan, which adds four: pie, box, label, 4 fan pictures,
  // half, two more pictures, the sliced one and the grid make 12.
  EXPECT_EQ(panel.ChildCount(), 12);
  EXPECT_EQ(question.varVals, (TextMap{{"n", "4"}}));
  // 3 of 8 is 3 / 8 * 360 = 135 degrees, and the rest of the circle is 225.
  EXPECT_EQ(panel.Find("pie").Get("slices").toList(), (QVariantList{135, 225}));
  EXPECT_EQ(panel.Find("box").ChildCount(), 5);
  // The place fits six cells of 600 / 6 = 100, counting 2 + 1 + 1 and the last entry's 'max' of 2.
  // The first centre is then at -250 and the second at -150.
  EXPECT_EQ(panel.Find("box").Child(1).Position(), QPointF(-150, 0));
  EXPECT_EQ(panel.Find<Label>("label").Text(), "100");
  // Children 3 to 6 are the fan with indices 0 to 3. For the last, x is (3 - 2) * 150 = 150 and
  // the rotation is 3 * -10 = -30.
  EXPECT_EQ(panel.Child(6).Position(), QPointF(150, 440));
  EXPECT_EQ(panel.Child(6).Rotation(), -30);
  // Half of 200 plus 1 is 101, and the full height plus 1 is 201. The picture inside keeps its
  // full size, so the mask cuts it and does not squeeze it.
  EXPECT_EQ(panel.Find("half").Size(), QSizeF(101, 201));
  EXPECT_EQ(panel.Find("half/Image").Size(), QSizeF(200, 200));

  const BrenzoVisualHintGrid& grid = *creator->FindGrid("grid");
  // 9,9 lies outside the 4 by 3 grid. It stays in the path as 0,0, keeping the number of steps,
  // but cell 0 below is not highlighted for it.
  EXPECT_THAT(grid.path, ElementsAre(QPoint(1, 0), QPoint(0, 0), QPoint(1, 1)));
  // The width gives (400 - 5 * 10) / 4 = 87.5 and the height (310 - 4 * 10) / 3 = 90. The smaller
  // one wins.
  EXPECT_EQ(grid.cellSize, 87.5);
  EXPECT_EQ(grid.cells[0].Background().Get("tint"), QColor(BrenzoVisualHintCreator::kStdColorgridField));
  // Cells are stored row by row, so column 1 of row 1 is 1 * 4 + 1 = 5.
  EXPECT_EQ(grid.cells[5].Background().Get("tint"), QColor(BrenzoVisualHintCreator::kHighlightColorgridField));
  KeepShot(ui, "hints-objects");

  creator->ResetPanel();
  EXPECT_EQ(panel.ChildCount(), 0);
  EXPECT_EQ(creator->FindGrid("grid"), nullptr);
}

TEST_F(HintBuilding, AFaultIsLoggedAndEndsTheBuild) {
  // The shared start of the grid entries. Each one adds its own name, columns and path to it.
  const QString grid = "'spacing': 0, 'width': 9, 'height': 9, 'rows': 2, ";
  for (const QString& faulty :
       QStringList{"{'width': 'wide'}", "{'x': {'SQR': [-1]}, 'y': 0}", "{'count': {'/': [1, 0]}}",
                   "{'square': 1, 'height': 9, 'contents': {'objects': [{'count': 1, 'image': 'unknown'}]}}",
                   "{" + grid + "'name': 'g', 'columns': 0, 'pathlist': ''}",
                   "{" + grid + "'name': 'g', 'columns': 2000000000, 'pathlist': ''}",
                   "{" + grid + "'name': 'g', 'columns': 2, 'pathlist': '1'}",
                   "{" + grid + "'name': 'colorgrid', 'columns': 2, 'pathlist': ''}"}) {
    creator->ResetPanel();
    // The faulty entry stands second, hence index 1. The count is taken before the build because
    // lines from earlier rounds are still in the log.
    const qsizetype logged = log.Lines().filter(". stacktrace: objects[1]").size();
    Build("{'name': 'first'}, " + faulty + ", {'name': 'last'}");
    EXPECT_EQ(log.Lines().filter(". stacktrace: objects[1]").size(), logged + 1) << faulty.toStdString();
    // Objects drawn before the fault stay on the panel, while those after it are not reached.
    EXPECT_TRUE(panel.TryFind("first"));
    EXPECT_FALSE(panel.TryFind("last"));
  }
}

TEST_F(HintBuilding, HeightQuestionsGetNoPicture) {
  question.tag = "Height";
  Build("{'name': 'first'}");
  EXPECT_EQ(panel.ChildCount(), 0);
}

TEST_F(HintBuilding, MathGridsFillThePanelAndTakeTaps) {
  PlaySubject("math");
  for (const bool portrait : {true, false}) {
    Session().isPortraitMode = portrait;
    for (const int count : {4, 6, 9}) {
      BuildBundled("grid/buttons" + QString::number(count));
      const BrenzoVisualHintGrid& grid = *creator->FindGrid("gridbuttons");
      // An assertion, as the lines below read the last cell and would have nothing to read in an
      // empty grid.
      ASSERT_EQ(grid.Root().ChildCount(), count);
      EXPECT_EQ(grid.Root().Size(), panel.Size());
      // The last cell is in the last column, so its centre plus half a cell is the grid's right
      // edge. It may lie from 479.9 to 500.1.
      const double rightEdge = grid.cells.back().Position().x() + grid.cellSize / 2;
      EXPECT_NEAR(rightEdge, 490, 10.1);
    }
  }

  question.varVals = {{"gridsize", "4x3"}, {"pathcoords", "0,0;1,2"}};
  BuildBundled("grid/mirror1");
  const BrenzoVisualHintGrid& grid = *creator->FindGrid("colorgrid");
  EXPECT_EQ(grid.cells.size(), 12);
  EXPECT_TRUE(grid.CellAt({1, 1}).IsEven());
  int taps = 0;
  grid.CellAt({2, 1}).OnClick(creator, [&] { ++taps; });
  // Cell6 is column 2 of row 1 in a grid four wide: 1 * 4 + 2 = 6, counted from 0.
  ui.Tap("colorgrid/Cell6");
  EXPECT_EQ(taps, 1);
  panel.Find("Horizontal").SetRotation(90);
  KeepShot(ui, "hints-mirror");
}

TEST_F(HintBuilding, TheCharacterAndOverlaysLandOnTheirCells) {
  using namespace BrenzoVisualHintManager;
  // Without a board there is no cell to measure, so the result is empty. It has to be asked for
  // before the build below.
  EXPECT_EQ(GetRectOfCurrentCommand(0, 0), std::nullopt);
  panel.SetSize({1000, 900});
  question.varVals = {{"size", "5"}, {"pathcoords", "1,3;1,2;2,2;3,2"}, {"cpcoords", "3,2"}};
  BuildBundled("coding/coding1");

  const BrenzoVisualHintGrid& board = *PathGrid();
  // How far the object is from where it would sit if centred over the cell, as the sum of the
  // horizontal and vertical distances.
  const auto offCell = [&](const Node& object, QPoint cell) {
    return (object.PositionOver(board.CellAt(cell)) - object.Position()).manhattanLength();
  };
  // The character starts on the first of the path's coordinates.
  EXPECT_NEAR(offCell(panel.Find("movechar"), {1, 3}), 0, 0.01);
  const HintImage rock = CreateImageObject("obstacle1", "", *GetRectOfCurrentCommand(4, 0), 0);
  EXPECT_NEAR(offCell(rock, {4, 0}), board.spacing / 2, 0.01);
  EXPECT_EQ(rock.Image().Source(), "Brenzo/VisualHints/Images/CodeObsacle02");

  const auto alphaAt = [&](QPoint cell) {
    return creator->FindGrid("cpgrid")->CellAt(cell).Background().Get("tint").value<QColor>().alpha();
  };
  EXPECT_EQ(alphaAt({3, 2}), 255);
  // 2,2 is on the path but not among the checkpoints, so the overlay grid leaves it transparent
  // and the board below shows through.
  EXPECT_EQ(alphaAt({2, 2}), 0);
  KeepShot(ui, "hints-board");
}

}  // namespace
}  // namespace brenzo
