#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include "engine/scene/PictureRaster.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kBoxes[] = "tests/engine/scene/Boxes.qml";

using Nodes = SceneTest;

TEST_F(Nodes, GeometryIsYUpAndCounterClockwiseAboutThePivot) {
  const Node boxes = Node::Load(kBoxes, LayerNode(Layer::HostGame));
  const Node a = boxes.Find("A");
  const Node b = boxes.Find("B");
  EXPECT_EQ(b.Position(), QPointF(-50, -50));

  a.SetPivot({0.5, 0});
  a.SetPosition({10, 20});
  a.SetSize({40, 60});
  EXPECT_EQ(a.Get("y").toDouble(), 20);
  a.SetRotation(90);
  EXPECT_EQ(b.PositionOver(a, {0.5, 1}).toPoint(), QPoint(-50, 20));
  a.SetScale(1, -1);
  EXPECT_EQ(b.PositionOver(a, {0.5, 1}).toPoint(), QPoint(70, 20));
}

TEST_F(Nodes, AMissingNameIsAFault) {
  const Node boxes = Node::Load(kBoxes, LayerNode(Layer::HostGame));
  EXPECT_TRUE(boxes.Find("A/Inner"));
  EXPECT_FALSE(boxes.TryFind("B/Inner"));
  EXPECT_TRUE(log.TakeFaults().isEmpty());
  boxes.Find<Label>("B/Inner").SetText("goes nowhere");
  EXPECT_EQ(log.TakeFaults().size(), 1);
}

// On the way, too: for a moment of another size, a strip scrolled to its end would be cut back to a shorter range.
TEST_F(Nodes, TheStageKeepsItsSizeThroughAResizeOfTheSameShape) {
  const Node stageRoot = LayerNode(Layer::HostGame).Parent();
  const auto size = [&stageRoot] { return std::pair(stageRoot.Size().width(), stageRoot.Size().height()); };
  const auto design = size();
  std::vector<std::pair<double, double>> sizes;
  Owner listener;
  for (const char* change : {"widthChanged", "heightChanged"}) {
    stageRoot.On(change, &listener, [&] { sizes.push_back(size()); });
  }
  ui.ScaleWindow(4.0 / 3);
  ui.ScaleWindow(3.0 / 4);
  EXPECT_THAT(sizes, testing::Each(design));
}

TEST_F(Nodes, TemplateAnimationsFollowTheTestClock) {
  const Node mover = Node::Load(kBoxes, LayerNode(Layer::HostGame)).Find("Mover");
  ui.Wait(3.5);
  EXPECT_NEAR(mover.Get("x").toDouble(), 50, 5);
}

class Panel : public Component, public Singleton<Panel> {
 public:
  explicit Panel(QStringList& calls)
      : Component("tests/engine/scene/KitSheet.qml", LayerNode(Layer::MenuPanels)), _calls(calls) {
    Find<Button>("Play").OnClick(this, [this] {
      Destroy();
      After(1, [this] { _calls.append("delayed"); });
      _calls.append("handler ran on");
    });
  }
  ~Panel() override { _calls.append("destroyed"); }

 private:
  void OnCreate() override { _calls.append("create"); }
  void OnStart() override { _calls.append("start"); }
  void OnShown() override { _calls.append("shown"); }
  void OnHidden() override { _calls.append("hidden"); }

  QStringList& _calls;
};

class Components : public SceneTest {
 protected:
  ~Components() override { stage.reset(); }
  QStringList calls;
};

TEST(Pictures, LeaveOutTheirClearMarginsButAPixelForSmoothEdges) {
  QImage opaque(10, 10, QImage::Format_RGB32);
  opaque.fill(Qt::red);
  QImage clear(10, 10, QImage::Format_ARGB32_Premultiplied);
  clear.fill(Qt::transparent);
  QImage dot = clear;
  dot.setPixelColor(3, 4, QColor(0, 0, 0, 10));
  QImage corners = clear;
  corners.setPixelColor(0, 9, Qt::black);
  corners.setPixelColor(9, 0, Qt::black);
  EXPECT_EQ(DrawnPart(opaque), QRect(0, 0, 10, 10));
  EXPECT_EQ(DrawnPart(clear), QRect());
  EXPECT_EQ(DrawnPart(dot), QRect(2, 3, 3, 3));
  EXPECT_EQ(DrawnPart(corners), QRect(0, 0, 10, 10));
}

// A shaded picture drawn over a screen under the same veil looks as if the veil lay over both, wherever the picture
// covers the screen wholly, in part or not at all.
TEST(Pictures, ShadedLookAsIfUnderTheVeilOfTheScreenBelow) {
  const QColor veil("#B32A1C40");
  QImage art(4, 1, QImage::Format_ARGB32_Premultiplied);
  for (const auto& [x, colour] : {std::pair{0, QColor(255, 201, 60)},
                                  {1, QColor(95, 203, 122, 128)},
                                  {2, QColor(255, 255, 255, 20)},
                                  {3, QColor(Qt::transparent)}}) {
    art.setPixelColor(x, 0, colour);
  }
  const QImage shaded = Rasterise({.image = art, .shade = veil, .fill = Picture::Fill::Stretch}, art.size(), 1);
  const auto over = [](QImage below, const QImage& above) {
    QPainter painter(&below);
    painter.drawImage(0, 0, above);
    return below;
  };
  QImage screen(art.size(), QImage::Format_RGB32);
  screen.fill(QColor(40, 160, 220));
  QImage veiling(art.size(), QImage::Format_ARGB32_Premultiplied);
  veiling.fill(veil);
  const QImage expected = over(over(screen, art), veiling);
  const QImage drawn = over(over(screen, veiling), shaded);
  for (int x = 0; x < art.width(); ++x) {
    const QColor want = expected.pixelColor(x, 0);
    const QColor got = drawn.pixelColor(x, 0);
    EXPECT_NEAR(got.red(), want.red(), 2) << x;
    EXPECT_NEAR(got.green(), want.green(), 2) << x;
    EXPECT_NEAR(got.blue(), want.blue(), 2) << x;
  }
}

class Veils : public SceneTest {
 protected:
  // Each picture's veil, as the next frame of the window shows it. A window drawn on a thread of its own lets its
  // pictures find their veil only when it draws a frame, and a picture taken of it draws none; the offscreen window
  // draws its frames when the test's clock says, or when a picture is taken.
  QStringList Shades() {
    if (QGuiApplication::platformName() == "offscreen") {
      ui.Picture();
    } else {
      QQuickWindow* window = screen.Item()->window();
      QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
      window->update();
      EXPECT_TRUE(drawn.wait(1000)) << "the window draws a frame";
    }
    QStringList shades;
    for (const Node& picture : pictures) shades.append(picture.Get("shade").value<QColor>().name(QColor::HexArgb));
    return shades;
  }

  const Node screen = Node::Load("tests/engine/scene/Veiled.qml", LayerNode(Layer::HostGame));
  const std::vector<Node> pictures{screen.Find("Outside"), screen.Find("Inside"), screen.Find("Carried"),
                                   screen.Find("Held"), screen.Find("OnLever")};
  const QString veil = "#b32a1c40";
  const QString none = "#00000000";
};

// Whatever lies over the still picture wears its veil but in the hole, and follows as it moves, turns up, leaves or
// goes to another parent. What the still picture holds or draws in its own place is under the veil already.
TEST_F(Veils, LieOnWhatIsDrawnOverTheStillPictureButInTheHole) {
  EXPECT_THAT(Shades(), ElementsAre(veil, none, none, none, none));

  pictures[0].Set("x", 100);
  pictures[1].Set("y", -30);
  EXPECT_THAT(Shades(), ElementsAre(none, veil, none, none, none));

  pictures[1].Set("visible", false);
  pictures[1].Set("visible", true);
  pictures[2].SetParent(LayerNode(Layer::MenuPanels));
  EXPECT_THAT(Shades(), ElementsAre(none, veil, none, none, none));

  screen.Set("hole", QRectF(200, 0, 200, 200));
  EXPECT_THAT(Shades(), ElementsAre(veil, veil, none, none, none));
  screen.Set("veiled", false);
  EXPECT_THAT(Shades(), ElementsAre(none, none, none, none, none));
}

// A picture that stands still in a parent that moves follows too, and so does one that comes over the still picture.
TEST_F(Veils, FollowWhereTheirParentsMoveAndComeToTheStillPicture) {
  screen.Find("Holder").Set("x", 250);
  EXPECT_THAT(Shades(), ElementsAre(veil, none, veil, none, none));
  pictures[0].SetParent(LayerNode(Layer::MenuPanels));
  EXPECT_THAT(Shades(), ElementsAre(none, none, veil, none, none));
  pictures[0].SetParent(screen);
  EXPECT_THAT(Shades(), ElementsAre(veil, none, veil, none, none));
}

// The veil looks the same whether the still picture draws it, and what lies over that wears it, or it lies over all:
// on the still picture and on what lies over it, outside the hole and in it.
TEST_F(Veils, LookTheSameWhereverTheyAreDrawn) {
  const struct {
    const char* item;
    // Of the item's box.
    QPointF fraction;
    bool veiled;
  } places[] = {{"Outside", {0.5, 0.5}, true}, {"Held", {0.5, 0.5}, true},     {"Held", {-0.5, 0.5}, true},
                {"Inside", {0.5, 0.5}, false}, {"Carried", {0.5, 0.5}, false}, {"Inside", {-0.5, 0.5}, false}};
  const auto colours = [&] {
    std::vector<QColor> drawn;
    for (const auto& place : places) drawn.push_back(ui.ColourAt(place.item, place.fraction));
    return drawn;
  };
  screen.Set("veiled", false);
  const std::vector<QColor> bare = colours();
  screen.Set("veiled", true);
  const std::vector<QColor> inStill = colours();
  screen.Set("layered", false);
  const std::vector<QColor> overAll = colours();

  for (size_t i = 0; i < std::size(places); ++i) {
    SCOPED_TRACE(places[i].item);
    const auto change = [](const QColor& was, const QColor& is) {
      return std::max(
          {std::abs(was.red() - is.red()), std::abs(was.green() - is.green()), std::abs(was.blue() - is.blue())});
    };
    EXPECT_LE(change(inStill[i], overAll[i]), 2) << overAll[i].name().toStdString();
    EXPECT_EQ(change(bare[i], inStill[i]) > 40, places[i].veiled) << inStill[i].name().toStdString();
  }
}

// Only a Picture wears the veil: anything else drawn over the still picture is told of before the frame that would show
// it unveiled, once, and so is not what is drawn in the still picture, elsewhere, or not at all.
TEST_F(Veils, TellOfWhatIsDrawnOverTheStillPictureAndCannotWearThem) {
  const Node stray = screen.Find("Stray");
  // A window drawn on a thread of its own veils at the frame that it draws next.
  const auto draw = [this] {
    ui.Picture();
    ui.Wait(0.2);
  };
  draw();
  EXPECT_THAT(log.TakeFaults(), IsEmpty());

  stray.Set("opacity", 0);
  stray.Set("visible", true);
  draw();
  EXPECT_THAT(log.TakeFaults(), IsEmpty());

  stray.Set("opacity", 1);
  draw();
  draw();
  const QStringList faults = log.TakeFaults();
  ASSERT_EQ(faults.size(), 1);
  EXPECT_THAT(faults.front().toStdString(), HasSubstr("QQuickRectangle \"Stray\""));

  screen.Set("veiled", false);
  stray.Set("x", 150);
  draw();
  EXPECT_THAT(log.TakeFaults(), IsEmpty());
}

using Pieces = SceneTest;

// What moves passes behind a piece in front of the still picture, wherever it lies and however it is turned: the piece
// looks the same, and the mover shows beside it. Scene tests draw with the software renderer, where the piece lays what
// it holds over the movers; the tracing menu's journeys check the parts of its picture shown again in a real window.
TEST_F(Pieces, InFrontHideWhatPassesBehindThem) {
  const Node screen = Node::Load("tests/engine/scene/Passing.qml", LayerNode(Layer::HostGame));
  const Node mover = screen.Find("Mover");
  // Its edges may be smoothed a little differently.
  const QRect card = ui.Area("Card").toRect().adjusted(1, 1, -1, -1);
  const QImage bare = ui.Picture();
  // In the screen's units: its middle, and a corner, which the mover crosses half.
  for (const QPointF over : {QPointF(200, 150), QPointF(150, 100)}) {
    for (const double rotation : {0, 45}) {
      SCOPED_TRACE(testing::Message() << over.x() << ", " << over.y() << " turned " << rotation);
      // From the middle of the mover to its corner, in the holder that lies at 37, 23.
      mover.Set("x", over.x() - 37 - 20);
      mover.Set("y", over.y() - 23 - 20);
      mover.Set("rotation", rotation);
      const QImage crossed = ui.Picture();
      int shows = 0;
      for (int y = card.top(); y <= card.bottom(); ++y) {
        for (int x = card.left(); x <= card.right(); ++x) shows += crossed.pixel(x, y) != bare.pixel(x, y);
      }
      EXPECT_EQ(shows, 0);
      const QPoint beside = card.topLeft() - QPoint(3, 3);
      EXPECT_EQ(crossed.pixel(beside) != bare.pixel(beside), over == QPointF(150, 100)) << "the mover beside the card";
    }
  }
}

TEST_F(Components, MayDestroyThemselvesFromTheirOwnHandler) {
  const Node root = Create<Panel>(calls)->Root();
  ui.Step();
  ui.Tap("Play");
  ui.Wait(2);
  EXPECT_THAT(calls, ElementsAre("create", "start", "shown", "hidden", "handler ran on", "destroyed"));
  EXPECT_FALSE(root);
  EXPECT_EQ(Panel::Instance(), nullptr);
}

TEST_F(Components, ASecondSingletonRemovesItselfUnlessTheFirstIsLeaving) {
  Panel* first = Create<Panel>(calls);
  Create<Panel>(calls);
  ui.Step();
  EXPECT_EQ(Panel::Instance(), first);
  EXPECT_TRUE(log.Contains("Panel already exists!"));

  first->Destroy();
  Panel* replacement = Create<Panel>(calls);
  ui.Step();
  EXPECT_EQ(Panel::Instance(), replacement);
}

}  // namespace
}  // namespace brenzo
