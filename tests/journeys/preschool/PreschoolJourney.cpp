/*
 * Plays the tracing game for letters and numbers from both its entrances, the learning button and
 * a level of the host game, and checks voices, stars, events, submissions and payments. The
 * fixture signs in a preschool child and records each payment. From the learning button a visit is
 * paid when the child goes home, while from the host game the first finished reward pays and the
 * game goes on. Other tests compare pictures of the menu to see what is drawn over what, and some
 * replace the backend's replies or break off a visit midway.
 */
#include <cmath>

#include <QImage>
#include <QQuickItem>
#include <QRegularExpression>

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "engine/core/Loop.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TracingSteps.h"

namespace brenzo {
namespace {

constexpr char kToddlerSolution[] = "/v1/toddler/solution";
constexpr char kProgression[] = "/v1/tracing/progression";
// Longer than any reward of these tests, with its return.
constexpr double kLongWait = 25;

// The most that one of the colour's channels changes.
int Change(QRgb was, QRgb is) {
  return std::max(
      {std::abs(qRed(was) - qRed(is)), std::abs(qGreen(was) - qGreen(is)), std::abs(qBlue(was) - qBlue(is))});
}

class PreschoolJourney : public Journey {
 protected:
  PreschoolJourney() {
    // Subscribed before the launch, so that no payment can slip by unrecorded.
    BrenzoRewardSystem::RewardEvent.Subscribe(
        &listener, [this](const QString& id, float coins) { paid.append(QString("%1 %2").arg(id).arg(coins)); });
    family = LaunchToHome({.children = {{.subject = "preschool", .grade = 100}}});
  }

  void EnterByLearningButton() {
    ui.Tap("HomePanel/LearningButton");
    ui.WaitUntilTappable("MainMenu/LettersButton");
  }
  void EnterFromHostGame() {
    ui.Tap("HomePanel/PlayButton");
    ui.WaitUntilTappable("LevelMap/Level1");
    // With the stored value at the account's frequency, the tap on the level leads to the tracing
    // menu first.
    BrenzoPlayerPrefs::SavePrefs(BrenzoPlayerPrefs::COM_FREQ, Account().GameQuestionFrequency());
    ui.Tap("LevelMap/Level1");
    ui.WaitUntilTappable("MainMenu/LettersButton");
  }

  int Stars(const QString& character) { return ui.Find("Shape" + character + "/Star").Get("level").toInt(); }
  // Keeps the spoken sounds and leaves out effects such as "ladybug_crawl".
  QStringList Voices() const { return sounds.filter(QRegularExpression("^(Letter|Phonetic|Object|Number)_")); }
  QStringList Events() const { return device.EventNames().filter(QRegularExpression("Preschool|Tracing|LearningScr")); }
  std::optional<QString> Parameter(const QString& event, const QString& key) const {
    // An event that was never sent makes value() throw, while an event without this parameter
    // gives nullopt. A test can so expect a missing parameter without hiding a missing event.
    return device.LastEvent(event).value().Parameter(key);
  }

  backend::Family family;
  // Each payment as "<id> <coins>".
  QStringList paid;
};

TEST_F(PreschoolJourney, ALetterFromTheLearningButtonIsSubmittedRewardedAndStarred) {
  EnterByLearningButton();
  EXPECT_EQ(ui.Text("MainMenu/Heading"), "What shall we trace today?");
  EXPECT_TRUE(ui.IsShowing("MainMenu/Mascot"));
  KeepShot(ui, "preschool-menu");
  OpenShape(ui, "A");
  // Traces just a part of the letter. Nothing may be submitted before the rest is traced below.
  TraceShape(ui, "A", 0, 1);
  KeepShot(ui, "preschool-tracing");
  EXPECT_EQ(RequestCount(kToddlerSolution), 0);
  TraceShape(ui, "A", 1);
  ui.Wait(kLongWait);
  KeepShot(ui, "preschool-letter-reward");

  // The whole object is compared, so a field too many fails as well as a wrong one.
  EXPECT_EQ(LastBody(kToddlerSolution), (QJsonObject{{"subject", "preschool"},
                                                     {"sub_subject", "ABC"},
                                                     {"character", "A"},
                                                     {"player_id", QString::number(family.playerIds[0])},
                                                     {"user_id", QString::number(family.userId)},
                                                     {"game_id", Frame().GetBrenzoSettings().BrenzoGameName},
                                                     {"language", "en_us"}}));
  // The object's name is shown without its first letter: "apple" gives "pple".
  EXPECT_EQ(ui.Text("ObjectName"), "pple");
  EXPECT_EQ(ui.Find<Picture>("ObjectPicture").Source(), "PreschoolObjImages/apple");
  EXPECT_EQ(sounds.count("ladybug_crawl"), 3);
  EXPECT_EQ(Parameter("Preschool_lettertracing_end", "toddler_attempt_char"), "1");
  EXPECT_EQ(Parameter("Preschool_Selected_Letter", "toddler_attempt_char"), std::nullopt);

  ui.Tap("ObjectButton");
  // Two taps in a row leave one click event in the list at the end, so one of them is not taken.
  ui.Tap("ObjectButton");
  ui.Wait(kLongWait);
  EXPECT_EQ(Voices(), (QStringList{"Letter_A", "Phonetic_A", "Object_A", "Object_A"}));
  // A visit from the learning button is not paid for a finished letter, but when the child goes
  // home.
  EXPECT_TRUE(paid.isEmpty());

  ui.Tap("GameScreen/BackButton");
  // Gives the album a frame to show the new star.
  ui.Step();
  EXPECT_EQ(Stars("A"), 1);
  EXPECT_EQ(Stars("B"), 0);
  KeepShot(ui, "preschool-letters");
  ui.Tap("Album/BackButton");
  ui.Tap("MainMenu/HomeButton");
  ui.Wait(kLongWait);
  ui.WaitUntilTappable("HomePanel/LearningButton");
  EXPECT_EQ(paid, QStringList{"compulsory 0"});
  EXPECT_TRUE(LearningUI().IsEnabled());
  EXPECT_EQ(Events(), (QStringList{"LearningScreen_reached", "Preschool_letter_clicked", "Preschool_Selected_Letter",
                                   "PreschoolLearnScreen_CharTrace_Strt", "Preschool_lettertracing_end",
                                   "PreschoolTracingscreen_Rew_Letter", "Preschool_rewardscreen_Object_Clk",
                                   "PreschoolLearnScreen_CharTrace_Back_Clk", "PreschoolLetterSelectScr_Back_Btn_Clk",
                                   "PreschoolLearnScreen_Home_Btn_Clk"}));
}

// The home screen lies faded out above the tracing game: what moves there stands still until the visit ends. The
// menu's own butterfly flies on, at the ambient pace.
TEST_F(PreschoolJourney, OnlyTheMenusOwnMotionMovesAndThatAtTheAmbientPace) {
  const Node rays = ui.Find("HomePanel/Rays");
  EnterByLearningButton();
  ui.Wait(1);
  // Read after a second in the menu, when the home screen has faded out. From here on the angle
  // must stay exactly the same.
  const double covered = rays.Rotation();
  int flaps = 0;
  // Each frame that moves the butterfly changes its x, so the count over one second gives its
  // frame rate.
  ui.Find("MainMenu/Wanderer").On("xChanged", &listener, [&flaps] { ++flaps; });
  ui.Wait(1);
  EXPECT_EQ(rays.Rotation(), covered);
  EXPECT_NEAR(flaps, 1 / Loop::kAmbientFrameSeconds, 2);

  ui.Tap("MainMenu/HomeButton");
  ReachHome(ui);
  const double back = rays.Rotation();
  ui.Wait(0.5);
  // Back on the home screen the rays must turn again.
  EXPECT_NE(rays.Rotation(), back);
}

// The butterflies fly behind what the mascot says and behind the album buttons, whose pictures lie over them there.
TEST_F(PreschoolJourney, AButterflyFliesBehindWhatTheMascotSaysAndTheAlbums) {
  EnterByLearningButton();
  ui.Wait(1);
  const Node butterfly = ui.Find("MainMenu/Wanderer");
  for (const QString piece : {"MainMenu/Heading", "LettersButton"}) {
    const QRect box = ui.Area(piece).toRect();
    const QImage bare = ui.Picture();
    // Over its middle; it flies on a little before the picture is taken.
    const QRectF wings = ui.Area("MainMenu/Wanderer");
    // Areas are in screen pixels, but x and y are set in the item's own units. A butterfly 100
    // units wide that covers 50 pixels needs 2 units for each pixel.
    const double unitsPerPixel = butterfly.Get("width").toDouble() / wings.width();
    butterfly.Set("x", butterfly.Get("x").toDouble() + (box.center().x() - wings.center().x()) * unitsPerPixel);
    butterfly.Set("y", butterfly.Get("y").toDouble() + (box.center().y() - wings.center().y()) * unitsPerPixel);
    // The pictures before and after the move differ inside the box only if the butterfly is drawn
    // over the piece.
    const QImage crossed = ui.Picture();
    int shows = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        // Edges may be smoothed a little differently.
        if (Change(bare.pixel(x, y), crossed.pixel(x, y)) > 80) ++shows;
      }
    }
    EXPECT_EQ(shows, 0) << piece.toStdString();
  }
}

TEST_F(PreschoolJourney, TheRaysTurnBehindWhatTheMascotSays) {
  EnterByLearningButton();
  // 0x26 is 38, and 38 / 255 is about 0.15.
  constexpr double kShadow = 0x26 / 255.0;
  constexpr int kInkRed = 0x3B;
  QRect heading;
  double pixelsPerUnit = 0;
  const auto pixels = [&](double units) { return qRound(units * pixelsPerUnit); };
  // The column in which the shadow is measured. Each look sets it, together with the heading and
  // the scale, so shade may be called only after one.
  int x = 0;
  // Finds how strongly the shadow covers the meadow, from red values in one column of the picture.
  // The darkest pixel below the heading is the shadow, and the one 20 units lower is bare meadow.
  // With meadow 159 and ink 59, a shadow of 0.15 gives 144, and (159 - 144) / (159 - 59) is 0.15
  // again. Blended twice it would be about 131 and give 0.28, far beyond the tolerance.
  const auto shade = [&] {
    const QImage screen = ui.Picture();
    int darkest = heading.bottom();
    for (int y = heading.bottom(); y < heading.bottom() + pixels(60); ++y) {
      if (qRed(screen.pixel(x, y)) < qRed(screen.pixel(x, darkest))) darkest = y;
    }
    const int meadow = qRed(screen.pixel(x, darkest + pixels(20)));
    return double(meadow - qRed(screen.pixel(x, darkest))) / (meadow - kInkRed);
  };
  // The menu keeps the rays behind what the mascot says at any size of the window, as its corner moves with it.
  const auto look = [&] {
    // Below the heading, what the mascot says is plain all across, though the rays reach up behind it.
    heading = ui.Area("MainMenu/Heading").toRect();
    pixelsPerUnit = heading.width() / ui.Find("MainMenu/Heading").Get("width").toDouble();
    // The rays' box reaches farther as they turn; unturned, it is as tall as they are.
    const double raysTop =
        ui.Area("MainMenu/Rays").center().y() - ui.Find("MainMenu/Rays").Get("height").toDouble() * pixelsPerUnit / 2;
    // The rays must reach up behind the heading's lower edge, or the checks below would pass
    // without testing anything.
    ASSERT_LT(raysTop, heading.bottom());
    // What it says is shown again over the rays from their top down, wherever the window's size puts them: lower, the
    // rays would turn over it; higher, its shadow would be blended twice.
    // The piece that holds what it says is the one that cuts somewhere.
    Node says;
    // Searches the menu's tree until a node has a finite cut. An infinite one means that the node
    // does not cut at all.
    std::vector<Node> unsearched{ui.Find("MainMenu")};
    while (!says.Item() && !unsearched.empty()) {
      const Node node = unsearched.back();
      unsearched.pop_back();
      if (node.Has("cut") && std::isfinite(node.Get("cut").toDouble())) says = node;
      for (const Node& child : node.Children()) unsearched.push_back(child);
    }
    ASSERT_TRUE(says.Item());
    const QQuickItem* holder = says.Item()->parentItem();
    // The cut is given in the holder's units, so it is measured from the heading, whose place is
    // known in both systems. With the heading at 100 units and 60 pixels, a cut at 300 and half a
    // pixel per unit, it lies at 60 + 200 * 0.5 = 160 pixels.
    const double cut = heading.top() + (says.Get("cut").toDouble() -
                                        holder->mapFromItem(ui.Find("MainMenu/Heading").Item(), QPointF()).y()) *
                                           pixelsPerUnit;
    EXPECT_NEAR(cut, raysTop, 1);
    // Looks three times, as a ray may miss the strip at one angle and cross it at another.
    for (int turn = 0; turn < 3; ++turn) {
      ui.Wait(0.7);
      const QImage screen = ui.Picture();
      // The colour near the heading's corner stands for the plain ground, and three rows of pixels
      // just below the heading are held against it.
      const QRgb plain = screen.pixel(heading.left() + 2, heading.top() + 2);
      int others = 0;
      for (int y = heading.bottom() + 4; y <= heading.bottom() + 6; ++y) {
        // The heading's letters may smooth a pixel here a little.
        for (int x = heading.left(); x <= heading.right(); ++x) others += Change(plain, screen.pixel(x, y)) > 8;
      }
      EXPECT_EQ(others, 0) << "after " << turn << " turns";
    }
    // Its shadow falls on the meadow once, right of the rays, where at every size no tree stands: the theme's shadow
    // is 15% of a dark ink.
    x = heading.right() - pixels(20);
    EXPECT_NEAR(shade(), kShadow, 0.03);
  };
  look();
  // The butterflies still pass behind it, but unseen, so that where they fly leaves what is looked at plain.
  for (const QString name : {"MainMenu/Wanderer", "MainMenu/Butterfly"}) ui.Find(name).Set("opacity", 0);
  const QSize launch = ui.Picture().deviceIndependentSize().toSize();
  // The sizes keep the orientation of the launch: 601 x 961 becomes 961 x 601 in landscape.
  const bool portrait = launch.width() < launch.height();
  // Their proportions differ, about 0.63, 0.49 and 0.56, so the parts of the menu shift against
  // each other.
  for (const QSize portraitSize : {QSize(601, 961), QSize(540, 1101), QSize(541, 960)}) {
    const QSize size = portrait ? portraitSize : portraitSize.transposed();
    SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
    ui.ResizeWindow(size);
    // Time for the menu to settle at its new size before it is measured.
    ui.Wait(0.5);
    look();
  }

  // With a butterfly behind it too, the shadow falls once.
  const Node butterfly = ui.Find("MainMenu/Wanderer");
  const QRectF wings = ui.Area("MainMenu/Wanderer");
  // Uses the column, heading and scale of the last look, so the window must still have that size.
  butterfly.Set("x", butterfly.Get("x").toDouble() + (x - wings.center().x()) / pixelsPerUnit);
  butterfly.Set("y",
                butterfly.Get("y").toDouble() + (heading.bottom() + pixels(20) - wings.center().y()) / pixelsPerUnit);
  EXPECT_NEAR(shade(), kShadow, 0.03) << "with a butterfly behind";
}

TEST_F(PreschoolJourney, ANumberFromTheHostGameIsCountedAndTheGameGoesOn) {
  EnterFromHostGame();
  EXPECT_FALSE(ui.IsShowing("HostGame")) << "the tracing menu covers the game";
  OpenShape(ui, "3");
  EXPECT_FALSE(ui.IsShowing("HostGame")) << "the album and the tracing screen cover it too";
  TraceShape(ui, "3");
  ui.WaitFor("Flower/Petal3");
  // The count goes up to the number before the last, and the last petal is spoken as the number
  // itself.
  EXPECT_EQ(Voices(), (QStringList{"Number_3", "Number_count_01", "Number_count_02", "Number_3"}));
  EXPECT_EQ(Parameter("PreschoolNumSelScreen_Rew_Num", "toddler_sel_char"), "3");
  EXPECT_EQ(LastBody(kToddlerSolution)["sub_subject"], "123");

  // The payment falls between 6.3 and 6.7 seconds after the third petal appears.
  ui.Wait(6.3);
  EXPECT_TRUE(paid.isEmpty());
  ui.Wait(0.4);
  EXPECT_EQ(paid, QStringList{"compulsoryQuestions 0"});
  ui.Wait(kLongWait);
  // The long wait shows that a single visit is not paid a second time.
  EXPECT_EQ(paid.size(), 1);
  EXPECT_FALSE(LearningUI().IsEnabled());
  EXPECT_FALSE(WorkingScreen().GetToggleStatus());
  ui.WaitUntilTappable("LevelScreen");
}

TEST_F(PreschoolJourney, TheLongestWordAndTheFullestFlower) {
  EnterByLearningButton();
  OpenShape(ui, "X");
  TraceShape(ui, "X");
  ui.Wait(kLongWait);
  EXPECT_EQ(ui.Text("ObjectName"), "ylophone");
  KeepShot(ui, "preschool-long-word");
  ui.Tap("GameScreen/BackButton");
  ui.Tap("Album/BackButton");

  OpenShape(ui, "20");
  TraceShape(ui, "20");
  // Twenty petals appear one after another, which needs the longer limit.
  ui.WaitFor("Flower/Petal20", kLongWait);
  EXPECT_EQ(Voices().mid(Voices().size() - 2), (QStringList{"Number_count_19", "Number_20"}));
  KeepShot(ui, "preschool-number-reward");
  ui.Tap("GameScreen/BackButton");
  for (int stars = 1; stars <= 4; ++stars) {
    ChooseShape(ui, "1");
    TraceShape(ui, "1");
    ui.Tap("GameScreen/BackButton");
    ui.Step();
    // The fourth tracing earns nothing more: the album stops at three stars.
    EXPECT_EQ(Stars("1"), std::min(stars, 3));
  }
  KeepShot(ui, "preschool-numbers");
}

TEST_F(PreschoolJourney, BackAndHomeEndARewardAtAnyStep) {
  EnterFromHostGame();
  for (const QString character : {"2", "L"}) {
    OpenShape(ui, character);
    // The moments are spread over the reward, so that going back meets it at different steps.
    for (const double seconds : {1.0, 3.0, 5.5, 7.0}) {
      TraceShape(ui, character);
      ui.Wait(seconds);
      ui.Tap("GameScreen/BackButton");
      const QStringList heard = Voices();
      ui.Wait(kLongWait);
      EXPECT_EQ(Voices(), heard);
      // From the host game a finished reward would pay by itself, so an empty list shows that the
      // broken-off one was really called off.
      ASSERT_TRUE(paid.isEmpty());
      // Opens the shape again for the next round. After the last round it is what the back button
      // below leaves.
      ChooseShape(ui, character);
    }
    ui.Tap("GameScreen/BackButton");
    ui.Tap("Album/BackButton");
  }

  OpenShape(ui, "2");
  TraceShape(ui, "2");
  ui.WaitFor("Flower/Petal1");
  // Unlike going back, going home in the middle of a reward ends the visit, and that pays once.
  ui.Tap("GameScreen/HomeButton");
  ui.Wait(kLongWait);
  EXPECT_EQ(paid, QStringList{"compulsoryQuestions 0"});
  EXPECT_EQ(Events().last(), "NumberTracingScreen_Home_Btn_Clk");
}

TEST_F(PreschoolJourney, OnlyTheFirstTapInTheAlbumCountsAndLeavingCallsItOff) {
  EnterByLearningButton();
  ui.Tap("LettersButton");
  ui.Tap("ShapeB/Tile");
  // Comes before the first choice has opened the game screen, and must be ignored.
  ui.Tap("ShapeC/Tile");
  ui.WaitFor("GameScreen");
  EXPECT_EQ(Voices(), QStringList{"Letter_B"});

  ui.Tap("GameScreen/BackButton");
  ui.Tap("ShapeC/Tile");
  // Leaves before the chosen letter opens, so its voice is not heard even after the long wait.
  ui.Tap("Album/HomeButton");
  ui.Wait(kLongWait);
  EXPECT_EQ(Voices(), QStringList{"Letter_B"});
  EXPECT_EQ(Events().last(), "PreschoolLetterLevelScreen_Home_Btn_Clk");
  EXPECT_EQ(paid.size(), 1);
}

TEST_F(PreschoolJourney, ASubmissionIsRepeatedOnceAfterA401AndOtherwiseDropped) {
  EnterByLearningButton();
  OpenShape(ui, "L");
  // Cleared after the shape is open, so the counts below start with the submission.
  server.ClearRequests();
  server.ExpireAccessTokens();
  TraceShape(ui, "L");
  ui.Tap("GameScreen/BackButton");
  ChooseShape(ui, "L");
  // One request refused for its old token and one repeat. The progression is fetched once, after
  // the repeat got through.
  EXPECT_EQ(RequestCount(kToddlerSolution), 2);
  EXPECT_EQ(RequestCount(kProgression), 1);

  server.Fail(kToddlerSolution, 500);
  TraceShape(ui, "L");
  ui.WaitFor("ObjectButton");
  // The 500 brings one more submission and no repeat. As it failed, the progression is not fetched
  // again, yet the reward is shown.
  EXPECT_EQ(RequestCount(kToddlerSolution), 3);
  EXPECT_EQ(RequestCount(kProgression), 1);
}

TEST_F(PreschoolJourney, TheBackendChoosesTheLettersAndMayKnowLittleOfThem) {
  server.Replace(kProgression, {.body = R"([{"SubSubject": "ABC", "Played": {
      "L": {"count": 2, "imageName": "../Art/coin"}, "?": {"count": 0}, "B": {"count": 0}}}])"});
  EnterFromHostGame();
  ui.Tap("LettersButton");
  const Node album = ui.Find("Album/Shapes");
  // The "?" gets no tile, and the other two keep the backend's order, with L before B.
  ASSERT_EQ(album.ChildCount(), 2);
  EXPECT_EQ(album.Child(0).Name(), "ShapeL");

  ChooseShape(ui, "L");
  TraceShape(ui, "L");
  ui.WaitFor("ObjectButton");
  // The picture stays empty for the image name that the backend gave. The reward still runs to its
  // end and pays.
  EXPECT_EQ(ui.Find("ObjectButton").Find<Picture>("ObjectPicture").Source(), "");
  EXPECT_TRUE(ui.Until([&] { return paid.size() == 1; }));
}

TEST_F(PreschoolJourney, EachButtonSendsItsOwnKindWhateverTheBackendsOrder) {
  server.Replace("/productservice/v1/subject", {.body = R"([{"Id": 3, "SubjectName": "ABC & 123",
      "Identifier": "preschool", "SubSubjectList": ["123", "ABC"]}])"});
  // The fixture has already launched once with the usual subjects, so the app starts again to load
  // the replaced list.
  Launch();
  ReachHome(ui);
  EnterByLearningButton();
  // The backend's order still places the buttons.
  EXPECT_EQ(ui.Find("MainMenu/LettersButton").Parent().Name(), "RightAnchor");

  OpenShape(ui, "A");
  TraceShape(ui, "A");
  ui.WaitFor("ObjectButton");
  EXPECT_EQ(LastBody(kToddlerSolution)["sub_subject"].toString(), "ABC");
  EXPECT_EQ(LastBody(kToddlerSolution)["character"].toString(), "A");
  ui.Tap("GameScreen/BackButton");
  ui.Tap("Album/BackButton");
  OpenShape(ui, "3");
  TraceShape(ui, "3");
  ui.WaitFor("Flower/Petal3");
  EXPECT_EQ(LastBody(kToddlerSolution)["sub_subject"].toString(), "123");
}

TEST_F(PreschoolJourney, LosingThePanelInMidVisitGivesTheScreenBack) {
  EnterByLearningButton();
  ui.Tap("LettersButton");
  // Takes the panel away while its album is open, and the home screen must become usable again.
  Frame().DestroyandLoadQuestionsPanel(SubjectType::PreSchool);
  ui.WaitUntilTappable("HomePanel/LearningButton");
  EXPECT_FALSE(ui.IsShowing("PreschoolPanel"));
  // Both entrances must work with a new panel.
  EnterByLearningButton();
  TraceOnce(ui);
  EnterFromHostGame();
  TraceOnce(ui);
  // Two payments for three visits: the one that lost its panel was not paid.
  EXPECT_EQ(paid, (QStringList{"compulsory 0", "compulsoryQuestions 0"}));
}

}  // namespace
}  // namespace brenzo
