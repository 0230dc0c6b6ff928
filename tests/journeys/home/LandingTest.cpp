#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/accounts/gate/BrenzoParentalControl.h"
#include "app/accounts/guest/BrenzoUpdateUser.h"
#include "app/accounts/password/PasswordChecker.h"
#include "app/accounts/players/BrenzoPickPlayer.h"
#include "app/accounts/players/BrenzoPlayerCreator.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/home/landing/TutorialManager.h"
#include "app/home/mascots/Mascots.h"
#include "app/home/promotion/BrenzoCrossPromotion.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/questions/shop/BrenzoShop.h"
#include "engine/scene/KitBridge.h"
#include "engine/scene/Layers.h"
#include "tests/journeys/home/HomeJourney.h"

namespace brenzo {
namespace {

// The pill keeps clear of the window's lower edge in both orientations, and on a larger screen.
TEST_F(HomeJourney, TheLoggedInPillKeepsClearOfTheEdge) {
  AtHomeInEveryShape([this](bool) {
    const QRectF pill = ui.Area("LoggedInPill");
    const QRectF window = ui.WindowArea();
    EXPECT_TRUE(window.contains(pill));
    // Eight pixels of the default window, and the same share of a larger one.
    EXPECT_GE(window.bottom() - pill.bottom(), std::max(window.width(), window.height()) / 120);
  });
}

using testing::ElementsAre;

MascotAnimation MascotState() { return Mascots::Instance()->CurrentSelectedMascot()->CurrentState(); }

TEST_F(HomeJourney, TheCoachMarksResumeAfterARestartAndShowOnce) {
  // Keeps the splash video, which plays in real time, out of the later launches.
  server.Fail("/files/videos/*", 404);
  SignIn({.children = {{}}});
  Launch();
  ui.WaitFor("HomePanel", 40);
  ui.WaitFor("TutPanel", 40);
  for (int step = 0; step < 6; ++step) {
    if (step == 3) {
      Launch();
      ui.WaitFor("HomePanel", 40);
      ui.WaitFor("TutPanel", 40);
    }
    ui.Wait(0.4);
    EXPECT_EQ(Prefs().GetInt("TutIndex"), step);
    EXPECT_EQ(ParameterOf("HomeScreen_tap_tutorial", "homescreen_tut_index"), QString::number(step));
    EXPECT_EQ(Mascots::Instance()->GetCurrentMascotIndex(), Mascots::kTutor);
    KeepShot(ui, QString("home-tutorial-%1").arg(step));
    ui.Tap("TutPanel/NextButton");
  }
  EXPECT_EQ(Prefs().GetInt("TutIndex"), 6);
  EXPECT_TRUE(ui.IsShowing("MascotOldPos/Mascot"));

  Launch();
  ui.WaitFor("HomePanel", 40);
  EXPECT_FALSE(ui.Until([&] { return ui.IsShowing("TutPanel"); }, 2));
}

TEST_F(HomeJourney, TheMascotGetsBoredAndComesBackFromABorrower) {
  LaunchToHome();
  EXPECT_FALSE(ui.Until([] { return MascotState() == MascotAnimation::idle_toe_tapping; }, 19));
  EXPECT_TRUE(ui.Until([] { return MascotState() == MascotAnimation::idle_toe_tapping; }, 2));

  const Node borrower = Node::Load("tests/app/home/Box.qml", LayerNode(Layer::QuestionPanels));
  Mascots::Instance()->Root().SetParent(borrower);
  borrower.Destroy();
  ui.WaitFor("MascotOldPos/Mascot");
}

TEST_F(HomeJourney, TheScenerysMotionStandsStillUnderTheGateAndGoesOnAfterIt) {
  LaunchToHome();
  const Node rays = ui.Find("HomePanel/Rays");
  const double turned = rays.Rotation();
  ui.Wait(0.5);
  EXPECT_NE(rays.Rotation(), turned);

  ui.Tap("ParentsButton");
  ui.WaitFor("ParentCheckPanel");
  const double covered = rays.Rotation();
  ui.Wait(2);
  EXPECT_EQ(rays.Rotation(), covered);

  ui.Tap("ParentCheckPanel/BackButton");
  ui.Wait(0.5);
  // It goes on where it stood, at ten degrees a second.
  EXPECT_NEAR(std::abs(rays.Rotation() - covered), 5, 1);
}

// The scenery, the buttons and the resting levers on it are drawn into pictures of their own, which every renderer
// must show, in both orientations.
TEST_F(HomeJourney, TheStillSceneryShowsWithTheButtonsAndLeversOnIt) {
  AtHomeInEveryShape([this](bool) {
    // Beside the picture, above the edge.
    EXPECT_EQ(ui.ColourAt("LearningButton", {0.06, 0.5}), QColor("#FFC93C"));
    EXPECT_EQ(ui.ColourAt("PlayButton", {0.06, 0.5}), QColor("#5FCB7A"));
    // Beside the word on the base.
    EXPECT_EQ(ui.ColourAt("VideoButton", {0.12, 0.87}), QColor("#FF8A65"));
    EXPECT_EQ(ui.ColourAt("GameButton", {0.12, 0.87}), QColor("#5CC0F5"));
  });
}

// The tour's veil lies over the whole home screen and over what moves on it, but for the hole of its step, on every
// renderer and in both orientations.
TEST_F(HomeJourney, TheTourVeilsTheHomeScreenButTheHoleOfItsStep) {
  const auto veiled = [](const QColor& colour) {
    const QColor veil("#B32A1C40");
    const auto mix = [&](int own, int over) { return own + (over - own) * veil.alphaF(); };
    return QColor::fromRgbF(mix(colour.red(), veil.red()) / 255, mix(colour.green(), veil.green()) / 255,
                            mix(colour.blue(), veil.blue()) / 255);
  };
  AtTheTourInEveryShape([&](bool) {
    // Where the still picture is drawn as one picture, the veil is drawn into it, so that no frame blends the whole
    // screen; it looks the same either way.
    EXPECT_EQ(ui.Find("TourVeil").Item()->property("inStill").toBool(), KitBridge::DrawsItemsIntoTextures());
    const auto expectAt = [this](const QString& path, QPointF fraction, const QColor& expected) {
      const QColor drawn = ui.ColourAt(path, fraction);
      EXPECT_NEAR(drawn.red(), expected.red(), 3) << path.toStdString();
      EXPECT_NEAR(drawn.green(), expected.green(), 3) << path.toStdString();
      EXPECT_NEAR(drawn.blue(), expected.blue(), 3) << path.toStdString();
    };
    if (Prefs().GetInt("TutIndex") == 0) {
      expectAt("LearningButton", {0.06, 0.5}, veiled("#FFC93C"));
      expectAt("GameButton", {0.12, 0.87}, veiled("#5CC0F5"));
      // Just before the words.
      const QRectF pill = ui.Area("LoggedInPill");
      expectAt("LoggedInPill", {(ui.Area("LoggedInText").left() - 3 - pill.left()) / pill.width(), 0.5},
               veiled("#FFF6E5"));
      for (int step = 0; step < 4; ++step) ui.Tap("TutPanel/NextButton");
      ui.Wait(0.4);
    }
    // The hole lies over the learning button now.
    expectAt("LearningButton", {0.06, 0.5}, "#FFC93C");
    expectAt("PlayButton", {0.06, 0.5}, veiled("#5FCB7A"));
  });
}

// The tour's close button, with its edge, keeps clear of the frame round the hole of every step, in both orientations.
TEST_F(HomeJourney, TheToursCloseButtonKeepsClearOfTheFrameOfEveryStep) {
  server.Fail("/files/videos/*", 404);
  SignIn({.children = {{}}});
  for (const bool portrait : {true, false}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    settings["IsPortraitMode"] = portrait;
    EditStorage([] { Prefs().DeleteKey("TutIndex"); });
    Launch();
    ui.WaitFor("TutPanel", 40);
    // The welcome shows no hole.
    ui.Wait(0.4);
    ui.Tap("TutPanel/NextButton");
    for (int step = 1; step < TutorialManager::kStepCount; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      // Until the hole has come.
      ui.Wait(0.4);
      const QRectF close = ui.Area("TutPanel/CloseButton");
      const QRectF frame = ui.Area("HoleFrame");
      EXPECT_FALSE(close.intersects(frame))
          << "the button's lower edge at " << close.bottom() << ", the frame's top at " << frame.top();
      ui.Tap("TutPanel/NextButton");
    }
    Quit();
  }
}

// What moves over the home screen wears the tour's veil too, wherever it is as it moves: no pixel of the rays, the
// twinkle or a particle outside the hole is brighter than white under the veil, but where the tour lays its own
// pictures over the veil.
TEST_F(HomeJourney, WhatMovesDuringTheTourIsVeiledOutsideTheHole) {
  const QColor veil("#B32A1C40");
  const auto underVeil = [&](int white, int over) { return white + (over - white) * veil.alphaF(); };
  const QColor brightest = QColor::fromRgbF(underVeil(255, veil.red()) / 255, underVeil(255, veil.green()) / 255,
                                            underVeil(255, veil.blue()) / 255);
  constexpr int kRounding = 3;
  // How many pixels of the area were not covered by what the tour lays over the veil; the test fails at once on any
  // that is too bright.
  const auto expectVeiled = [&](const QString& what, const QImage& picture, const QRectF& area) {
    const QRectF bubble = ui.Area("TutPopUp");
    // With its tail and shadow.
    const QRectF over[] = {bubble.adjusted(0, -bubble.height() / 2, 0, bubble.height() / 2), ui.Area("MascotNewPos"),
                           ui.Area("TutPanel/CloseButton")};
    const QRect pixels = area.toAlignedRect().intersected(picture.rect());
    int seen = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
      for (int x = pixels.left(); x <= pixels.right(); ++x) {
        if (std::ranges::any_of(over, [&](const QRectF& above) { return above.contains(x + 0.5, y + 0.5); })) continue;
        const QColor drawn = picture.pixelColor(x, y);
        ++seen;
        if (drawn.red() > brightest.red() + kRounding || drawn.green() > brightest.green() + kRounding ||
            drawn.blue() > brightest.blue() + kRounding) {
          ADD_FAILURE() << what.toStdString() << " shows " << drawn.name().toStdString() << " at " << x << ", " << y;
          return seen;
        }
      }
    }
    return seen;
  };
  AtTheTourInEveryShape([&](bool) {
    const QImage still = ui.Picture();
    EXPECT_GT(expectVeiled("the rays", still, ui.Area("HomePanel/Rays")), 0);
    EXPECT_GT(expectVeiled("the twinkle", still, ui.Area("HomePanel/Twinkle")), 0);

    // The middle of a particle that shows well enough, and that the tutor and its bubble leave in view.
    int particles = 0;
    for (int wait = 0; particles == 0 && wait < 40; ++wait) {
      ui.Wait(0.25);
      const QImage picture = ui.Picture();
      for (const char* effect : {"ParticleUp", "ParticleDown", "ParticleCircleOut", "ParticleCircleIn"}) {
        if (!ui.Find("Particles").Find(effect).IsVisible()) continue;
        for (int index = 0; index < ui.Find(effect).ChildCount(); ++index) {
          const QString particle = QString("%1/Particle%2").arg(effect).arg(index);
          if (ui.Find(particle).Opacity() < 0.5) continue;
          const QRectF box = ui.Area(particle);
          const QRect middle = QRectF(box.center() - QPointF(box.width(), box.height()) * 0.15, box.size() * 0.3)
                                   .toAlignedRect()
                                   .intersected(picture.rect());
          if (expectVeiled("a particle", picture, middle) == middle.width() * middle.height()) ++particles;
        }
      }
    }
    EXPECT_GT(particles, 0);
  });
}

// Where a lever and the mascot overlap, the lever takes the tap, even while it rests and is drawn with the scenery.
TEST_F(HomeJourney, ALeverTakesTheTapWhereItOverlapsTheMascot) {
  LaunchToHome();
  const QRectF overlap = ui.Area("GameButton").intersected(ui.Area("MascotButton"));
  ASSERT_FALSE(overlap.isEmpty());
  ui.TapAt(overlap.center());
  EXPECT_EQ(MascotState(), MascotAnimation::Lever_push);
}

// A lever at rest is drawn with the scenery; the one in use leaves in front of its list's background.
TEST_F(HomeJourney, TheUsedLeverLeavesInFrontOfItsListsBackground) {
  LaunchToHome();
  ui.Tap("GameButton");
  ui.WaitFor("GameBg");
  // The holder's face, above its label.
  EXPECT_EQ(ui.ColourAt("GameButton", {0.5, 0.8}), QColor("#5CC0F5"));
}

TEST_F(HomeJourney, TheGamesLeverOpensGamesThatLeadToTheStoreOnlyPastTheGate) {
  LaunchToHome();
  ui.Tap("GameButton");
  EXPECT_EQ(MascotState(), MascotAnimation::Lever_push);
  ui.Wait(1.1);
  EXPECT_EQ(Count("GameRecomScreen_Reached"), 1);
  EXPECT_FALSE(ui.IsShowing("GamesList"));
  ui.WaitFor("GamesList", 0.3);
  Home().ShowGameRecommendation();
  EXPECT_EQ(ui.Find("GamesList/Tiles").ChildCount(), 8);
  EXPECT_EQ(ui.Find("GamesList/Footer").ChildCount(), 1);
  KeepShot(ui, "home-games");

  ui.Tap("GamesList/brenzorockets");
  EXPECT_EQ(ParameterOf("GameRecomScreen_x_tapped", "recommendation_game"), "brenzorockets");
  ui.Tap("ParentCheckPanel/BackButton");
  ui.Tap("GamesList/brenzorockets");
  EXPECT_TRUE(device.openedUrls.isEmpty());
  PassGate();
  ui.Until([&] { return !device.openedUrls.isEmpty(); });
  EXPECT_THAT(device.openedUrls, ElementsAre("https://brenzo.example/games/rockets"));

  EXPECT_EQ(Count("GameRecomScreen_user_scrolled"), 0);
  ScrollToEnd("GamesList/Scroll");
  EXPECT_EQ(Count("GameRecomScreen_user_scrolled"), 1);
  EXPECT_EQ(Count("GameRecomScreen_user_reached_end"), 1);
  KeepShot(ui, "home-games-end");

  ui.Tap("GamesList/InfoButton");
  ui.Tap("ButtonOne");
  EXPECT_EQ(Count("GameRecomScreen_info_close_ok_btn_clk"), 1);
  ui.Tap("GamesList/BackButton");
  for (const char* control : {"GameButton", "VideoButton", "ParentsButton"}) ui.WaitUntilTappable(control);
}

TEST_F(HomeJourney, TheHomeScreenComesUpAloneAndAScreenMadeLaterLiesWhereItAlwaysDid) {
  LaunchToHome();
  EXPECT_EQ(BrenzoCrossPromotion::Instance(), nullptr);
  EXPECT_EQ(BrenzoShop::Instance(), nullptr);
  EXPECT_EQ(BrenzoMathlab::Instance(), nullptr);
  EXPECT_EQ(BrenzoUpdateUser::Instance(), nullptr);
  EXPECT_EQ(BrenzoPickPlayer::Instance(), nullptr);
  EXPECT_EQ(BrenzoPlayerCreator::Instance(), nullptr);
  EXPECT_EQ(PasswordChecker::Instance(), nullptr);

  auto* promotion = Frame().MenuScreen<BrenzoCrossPromotion>();
  promotion->OpenCrossPromoPanel();
  const auto* parents = Frame().MenuScreen<BrenzoMathlab>();
  const auto* shop = Frame().MenuScreen<BrenzoShop>();
  EXPECT_EQ(Frame().MenuScreen<BrenzoCrossPromotion>(), promotion);
  const auto place = [](const Component* screen) { return screen->Root().Parent().SiblingIndex(); };
  EXPECT_GT(place(promotion), place(parents)) << "the promotion came to the front before the parents' area was made";
  EXPECT_LT(place(shop), place(parents));
  ui.WaitUntilTappable("CrossPromoPanel/BackButton");
}

TEST_F(HomeJourney, TheAdvertShowsWhenGivenItsSettingsAndGivesTheScreenBack) {
  device.facts.locale = "sv-SE";
  LaunchToHome();
  ui.Tap("HomePanel/PlayButton");
  WaitForEvent("InGameScreen_Reached");
  Prefs().SetInt("crossPromotionActive", 1);
  Prefs().SetInt("crossPromotionDisplayLimit", 5);
  Prefs().SetString("crossPromotionLink", "market://details?id=com.brenzo.rockets");
  auto& promotion = *Frame().MenuScreen<BrenzoCrossPromotion>();
  promotion.CrossPromotionSettingsReceived(
      {{"imageLink", server.Url() + "/files/pictures/game-rockets.png"}, {"text", "Count down and lift off!"}});

  server.Fail("/files/pictures/game-rockets.png", 404, backend::kOnce);
  BrenzoCrossPromotion::GenerateCrossPromotion();
  promotion.ShowCrossPromotionPanel();
  ui.Wait(0.5);
  EXPECT_FALSE(ui.IsShowing("CrossPromoAdvertisement")) << "the first visit only counts, and the second had no picture";

  promotion.ShowCrossPromotionPanel();
  promotion.TestCrossPromotion();
  ui.WaitFor("CrossPromoAdvertisement");
  EXPECT_EQ(ui.Text("DownloadButton"), "Ladda Ner");
  KeepShot(ui, "home-advert");
  ui.Tap("DownloadButton");
  PassGate();
  ui.Until([&] { return !device.openedUrls.isEmpty(); });
  ui.Tap("CrossPromoAdvertisement/CloseButton");
  EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=com.brenzo.rockets"));
  EXPECT_FALSE(LearningUI().IsEnabled());

  promotion.OpenCrossPromoPanel();
  ui.WaitUntilTappable("CrossPromoPanel/brenzotracing");
  ui.Tap("CrossPromoPanel/BackButton");
  EXPECT_FALSE(ui.IsShowing("CrossPromoPanel"));
}

}  // namespace
}  // namespace brenzo
