#include <algorithm>
#include <cstdlib>
#include <utility>

#include <QJsonArray>
#include <QTransform>
#include <nlohmann/json.hpp>

#include "app/accounts/onboarding/OnboardingPageSettings.h"
#include "app/home/mascots/Mascots.h"
#include "engine/core/Loop.h"
#include "engine/scene/Layers.h"
#include "engine/storage/Preferences.h"
#include "local-backend/Content.h"
#include "sdk/core/RecordJson.h"
#include "tests/journeys/accounts/AccountsJourney.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

// A strip's bar keeps at least its own thickness off the window's edges.
void ExpectOffTheWindowsEdges(const Driver& ui, const QString& bar) {
  const QRectF box = ui.Area(bar);
  const QRectF window = ui.WindowArea();
  EXPECT_GE(std::min({box.left() - window.left(), window.right() - box.right(), box.top() - window.top(),
                      window.bottom() - box.bottom()}),
            std::min(box.width(), box.height()))
      << bar.toStdString() << " at " << box.left() << ", " << box.top() << " to " << box.right() << ", "
      << box.bottom();
}

// What the screen keeps clear along its sides, in design units.
constexpr double kScreenMargin = 56;

// How many rows of pixels of a link's text colour run under nearly all of its text, as an underline does and letters
// do not.
int UnderlineRows(const Driver& ui, const QString& link) {
  constexpr int kSameColour = 24;
  constexpr double kUnderAll = 0.9;
  const QImage picture = ui.Picture();
  const double ratio = picture.devicePixelRatio();
  const QRect area = QTransform::fromScale(ratio, ratio).mapRect(ui.Area(link)).toAlignedRect() & picture.rect();
  const QColor ink = ui.Labels(link).at(0).node.Get("color").value<QColor>();
  const auto inked = [&](int x, int y) {
    const QColor colour = picture.pixelColor(x, y);
    return std::abs(colour.red() - ink.red()) + std::abs(colour.green() - ink.green()) +
               std::abs(colour.blue() - ink.blue()) <=
           kSameColour;
  };
  int left = area.right();
  int right = area.left();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!inked(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  int rows = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    int run = 0;
    for (int x = left; x <= right; ++x) run += inked(x, y) ? 1 : 0;
    if (run >= kUnderAll * (right - left + 1)) ++rows;
  }
  return rows;
}

// Get started with as many cards as the backend likes, each with a picture and a title of the sample content.
void OfferStories(backend::LocalBackend& server, int count) {
  backend::Json sections = backend::ReadTextSections();
  for (backend::Json& section : sections) {
    if (section["SubType"] != "GetStarted") continue;
    const backend::Json samples = std::exchange(section["Data"], backend::Json::array());
    // The pictures come first, then their titles.
    for (const char* kind : {"Picture", "Title"}) {
      std::vector<backend::Json> ofKind;
      for (const backend::Json& entry : samples) {
        if (entry["Key"].get<std::string>().ends_with(kind)) ofKind.push_back(entry["Value"]);
      }
      for (int i = 0; i < count; ++i) {
        section["Data"].push_back({{"Key", "Onboarding_GetStarted_Story" + std::to_string(i) + kind},
                                   {"Value", ofKind.at(i % ofKind.size())}});
      }
    }
  }
  server.Replace("/productservice/v1/game/json", {.body = backend::WithAddresses(sections, server.Url()).dump()});
}

TEST_F(AccountsJourney, TheFirstRunLeadsThroughEveryPageToTheHomeScreen) {
  Launch();
  ui.WaitUntilTappable("GetStarted/ContinueButton");
  KeepShot(ui, "accounts-get-started");
  // The strip's bar keeps clear of the cards above it and of the buttons below it, by twice its thickness at least.
  const QRectF bar = ui.Area("GetStarted/ScrollView/AcrossIndicator");
  EXPECT_GE(bar.top() - ui.Area("Story0").bottom(), 2 * bar.height());
  EXPECT_GE(ui.Area("GetStarted/ContinueButton").top() - bar.bottom(), 2 * bar.height());
  device.events.clear();
  ui.Tap("GetStarted/ContinueButton");
  ui.Tap("PickGrade/ContinueButton");
  EXPECT_TRUE(ui.IsShowing("PickGrade/Error"));
  ui.Tap("Grade2");
  EXPECT_FALSE(ui.IsShowing("PickGrade/Error"));
  KeepShot(ui, "accounts-grade");
  // A last row that the cards do not fill stands in the middle, under the full ones.
  const auto middle = [&](const QString& path) { return ui.Area(path).center().x(); };
  EXPECT_NEAR(middle("Grade5"), (middle("Grade3") + middle("Grade4")) / 2, 1);
  const double gradeHeading = ui.Area("PickGrade/Heading").height();
  ui.Tap("PickGrade/ContinueButton");
  for (const char* card : {"Interest104", "Interest102", "Interest101", "Interest102"}) ui.Tap(card);
  KeepShot(ui, "accounts-interests");
  // Beside its choices, as above them, a heading of this length takes one line.
  EXPECT_EQ(gradeHeading, ui.Area("Interest/Heading").height());
  ui.Tap("Interest/ContinueButton");
  ui.Tap("Subject-prog");
  KeepShot(ui, "accounts-subjects");
  ui.Tap("Subjects/ContinueButton");
  KeepShot(ui, "accounts-email");
  RegisterInOnboarding(ui, kEmail);
  EXPECT_THAT(device.EventNames().mid(0, 11),
              ElementsAre("GetStarted_btnClk", "PickGrade_reached", "PickGrade_continueClk", "Interests_reached",
                          "Interests_continueClk", "PickSubject_reached", "PickSubject_continue", "EnterEmail_reached",
                          "TermsConditions_reached", "TermsConditions_selection_yes", "EnterEmail_continueClk"));
  EXPECT_EQ(device.LastEvent("Interests_continueClk")->Parameter("selected_interest"), "104,101");
  EXPECT_EQ(device.LastEvent("PickSubject_continue")->Parameter("selected_subject"), "Programming");
  EXPECT_EQ(LastBody("/register")["locale"], "EN-US");
  const QJsonObject child = LastBody("POST /player");
  EXPECT_EQ(child["nickname"], "DefaultPlayer");
  EXPECT_EQ(child["grade"], 2);
  EXPECT_EQ(child["subject"], "prog");

  ui.WaitUntilTappable("AvatarSelection/NameField");
  KeepShot(ui, "accounts-name-entry");
  EnterFirstPlayer(ui, kOddName, 3);
  ReachHome(ui);
  Launch();
  ReachHome(ui);
  EXPECT_EQ(ui.Text("TopPanel/PlayerName"), kOddName);
}

TEST_F(AccountsJourney, ARestartResumesAtThePageCompletedLastWithItsChoices) {
  Launch();
  ChooseInOnboarding(ui, 1, "prog");
  Launch();
  ui.WaitUntilTappable("Subject-prog");
  EXPECT_TRUE(ui.Find<Toggle>("Subject-prog").IsOn());
  ui.Tap("TopBanner/BackButton");
  EXPECT_TRUE(ui.Find<Toggle>("Interest101").IsOn());
  ui.Tap("TopBanner/BackButton");
  EXPECT_TRUE(ui.Find<Toggle>("Grade1").IsOn());

  // Coding is not for preschoolers, so the earlier choice no longer passes.
  ui.Tap("Grade100");
  ui.Tap("PickGrade/ContinueButton");
  ui.Tap("Interest/ContinueButton");
  EXPECT_FALSE(ui.IsShowing("Subject-prog"));
  ui.Tap("Subjects/ContinueButton");
  EXPECT_TRUE(ui.IsShowing("Subjects/Error"));
  ui.Wait(2.1);
  EXPECT_FALSE(ui.IsShowing("Subjects/Error"));
}

TEST_F(AccountsJourney, TheEmailPageSaysWhatIsMissingAndKeepsWhatWasTyped) {
  server.SeedFamily({});
  Launch();
  ChooseInOnboarding(ui, 1, "math");
  ui.Tap("SignUpEmail/TermsToggle");
  EXPECT_TRUE(ui.IsShowing("SignUpEmail/Error"));
  ui.Type("SignUpEmail/EmailField", "parent@x");
  ui.PressKey(Qt::Key_Return);
  EXPECT_TRUE(ui.IsShowing("FormatError"));
  ui.Type("SignUpEmail/EmailField", kEmail);
  EXPECT_FALSE(ui.IsShowing("FormatError"));
  ui.Tap("SignUpEmail/TermsToggle");
  KeepShot(ui, "accounts-terms");
  ui.Tap("TermsNoButton");
  ui.Tap("SignUpEmail/ContinueButton");
  EXPECT_TRUE(ui.IsShowing("TermsError"));
  EXPECT_EQ(RequestCount("/register"), 0);

  RegisterInOnboarding(ui, kEmail);
  EXPECT_NE(DismissNotice(), "An error occured..");
  EXPECT_EQ(device.LastEvent("RegistrationFailed")->Parameter("response_code"), "400");
  EXPECT_EQ(ui.Text("SignUpEmail/EmailField"), kEmail);
  ui.Tap("SignUpEmail/LoginLink");
  EXPECT_TRUE(device.LastEvent("EnterEmail_loginClk"));
  ui.Tap("SigninScreen/BackButton");
  ui.WaitUntilTappable("TopBanner/BackButton");
}

// The name entry covers the home screen, whose endless motion stands still beneath it until the child has a name. The
// tour's first step begins there all the same, with its tutor explaining.
TEST_F(AccountsJourney, TheHomeScreenStandsStillUnderTheNameEntryWhereTheTourBegins) {
  Launch();
  ChooseInOnboarding(ui, 3, "math");
  RegisterInOnboarding(ui, kEmail);
  ui.WaitUntilTappable("AvatarSelection/NameField");
  const Node rays = ui.Find("HomePanel/Rays");
  const double covered = rays.Rotation();
  ui.WaitFor("TutPanel/TutPopUp");
  ui.Wait(1);
  EXPECT_EQ(rays.Rotation(), covered);
  EXPECT_EQ(Mascots::Instance()->CurrentSelectedMascot()->CurrentState(), MascotAnimation::Explaining);

  EnterFirstPlayer(ui, "Leo");
  ReachHome(ui);
  const double shown = rays.Rotation();
  ui.Wait(0.5);
  EXPECT_NE(rays.Rotation(), shown);
}

TEST_F(AccountsJourney, WithoutADefaultChildTheNameEntryMakesTheFirst) {
  server.Fail("POST /player", 500, backend::kOnce);
  Launch();
  ChooseInOnboarding(ui, 3, "math");
  RegisterInOnboarding(ui, kEmail);
  EnterFirstPlayer(ui, "Leo");
  ReachHome(ui);
  EXPECT_EQ(LastBody("POST /player")["nickname"], "Leo");
  EXPECT_EQ(LastBody("POST /player")["grade"], 3);
}

TEST_F(AccountsJourney, WhereNoDefaultChildIsAskedForTheNameEntryFollowsAndReportsALongStripsScroll) {
  server.SetConfig("DefaultPlayerCreate", 0);
  QJsonArray avatars;
  for (int i = 0; i < 24; ++i) {
    avatars.append(QJsonObject{{"Name", "Emma"}, {"ImagePath", "Brenzo/Avatars/Nookwise - Avatar A"}});
  }
  settings["Avatars"] = avatars;
  Launch();
  ChooseInOnboarding(ui, 3, "math");
  RegisterInOnboarding(ui, kEmail);
  ui.WaitUntilTappable("AvatarSelection/NameField");
  EXPECT_EQ(RequestCount("POST /player"), 0);
  for (int swipe = 0; swipe < 15; ++swipe) {
    ui.Drag("AvatarScroll", {{0.95, 0.5}, {0.9, 0.5}, {0.8, 0.5}, {0.7, 0.5}, {0.4, 0.5}, {0.05, 0.5}});
  }
  EXPECT_EQ(device.EventNames().count("PickAvatar_scroll"), 1);
}

// In portrait the strip of avatars opens with one half beyond the edge: picked there, it comes whole into view,
// smoothly. The strip's bar keeps off the window's edges.
TEST_F(AccountsJourney, AnAvatarPickedAtTheEdgeScrollsWholeIntoView) {
  settings["IsPortraitMode"] = true;
  Launch();
  ChooseInOnboarding(ui, 3, "math");
  RegisterInOnboarding(ui, kEmail);
  ui.WaitUntilTappable("AvatarSelection/NameField");
  const QRectF view = ui.Area("AvatarScroll") & ui.WindowArea();
  ExpectOffTheWindowsEdges(ui, "AvatarScroll/AcrossIndicator");

  QString cut;
  for (int index = 0; cut.isEmpty(); ++index) {
    const QString avatar = QString("AvatarSelection/Avatar%1").arg(index);
    const QRectF card = ui.Area(avatar);
    if (view.intersects(card) && !view.contains(card)) cut = avatar;
  }
  const Node strip = ui.Find("AvatarScroll");
  const double start = strip.Get("contentX").toDouble();
  ui.Tap(cut);
  EXPECT_TRUE(ui.Find<Toggle>(cut).IsOn());
  ui.Wait(0.1);
  const double midway = strip.Get("contentX").toDouble();
  ui.Wait(0.5);
  EXPECT_TRUE(view.contains(ui.Area(cut))) << cut.toStdString();
  KeepShot(ui, "accounts-avatar-picked");
  EXPECT_GT(midway, start);
  EXPECT_LT(midway, strip.Get("contentX").toDouble()) << "it jumped";
}

// The avatars keep the screen's margins in both shapes: the strip opens with its first card at the margin and ends
// with its last there. Where they all fit between the margins, as in landscape, it does not scroll at all.
TEST_F(AccountsJourney, TheAvatarsKeepTheScreensMarginsAtBothEndsOfTheirStrip) {
  SignIn({.children = {{}}});
  // As onboarding leaves it, before the child has a name.
  EditStorage([] {
    Prefs().DeleteKey("AvatarShown");
    Prefs().SetInt("DEFAULT_PLAYER", 1);
  });
  const auto reach = [this] {
    Launch();
    ui.WaitUntilTappable("AvatarSelection/NameField", 40);
  };
  InEveryShape(reach, [this](bool portrait) {
    const double margin =
        kScreenMargin * ui.Area("AvatarSelection").width() / ui.Find("AvatarSelection").Size().width();
    const QRectF window = ui.WindowArea();
    int cards = 0;
    while (ui.IsShowing(QString("AvatarSelection/Avatar%1").arg(cards))) ++cards;
    const QString last = QString("AvatarSelection/Avatar%1").arg(cards - 1);
    EXPECT_NEAR(ui.Area("AvatarSelection/Avatar0").left() - window.left(), margin, 1);
    EXPECT_EQ(ui.IsShowing("AvatarScroll/AcrossIndicator"), portrait);
    const auto swipe = [this](double from, double to) {
      for (int drag = 0; drag < 3; ++drag) ui.Drag("AvatarScroll", {{from, 0.5}, {(from + to) / 2, 0.5}, {to, 0.5}});
      ui.Wait(3);
    };
    if (portrait) swipe(0.9, 0.1);
    EXPECT_NEAR(window.right() - ui.Area(last).right(), margin, 1);
    // Back at rest for the next size.
    if (portrait) swipe(0.1, 0.9);
  });
}

// At the end of its drift, the first page's bar keeps off the window's edge and the button below it.
TEST_F(AccountsJourney, TheFirstPagesBarKeepsOffTheEdgesAndTheButton) {
  const auto reach = [this] {
    Launch();
    ui.WaitUntilTappable("GetStarted/ContinueButton");
    ui.Wait(20);
  };
  InEveryShape(reach, [this](bool) {
    const QString bar = "GetStarted/ScrollView/AcrossIndicator";
    ExpectOffTheWindowsEdges(ui, bar);
    EXPECT_GE(ui.Area("GetStarted/ContinueButton").top() - ui.Area(bar).bottom(), ui.Area(bar).height());
  });
}

// It drifts slowly and nobody waits on it, so it moves on the ambient frames; the splash screen's scenery, which the
// page covers, is not drawn meanwhile.
TEST_F(AccountsJourney, TheFirstPagesStripDriftsToItsEndAtTheAmbientPaceAndIsReportedOnce) {
  Launch();
  ui.WaitUntilTappable("GetStarted/ContinueButton");
  EXPECT_FALSE(ui.IsShowing("BrenzoOnBoardingScreen"));
  int moves = 0;
  ui.Find("GetStarted/ScrollView").On("contentXChanged", &listener, [&moves] { ++moves; });
  ui.Wait(1);
  EXPECT_NEAR(moves, 1 / Loop::kAmbientFrameSeconds, 2);
  ui.Wait(14);
  EXPECT_FALSE(device.LastEvent("GetStarted_scroll"));
  ui.Wait(6);
  EXPECT_EQ(device.EventNames().count("GetStarted_scroll"), 1);
}

// Resting at its end, the strip keeps its last card whole at the same edge through a resize to either shape and back.
TEST_F(AccountsJourney, TheFirstPagesStripKeepsItsEndThroughAResize) {
  constexpr double kDriftSeconds = 21;
  constexpr int kDrags = 6;
  constexpr double kSettleSeconds = 3;
  for (const auto& [portrait, dragged] : {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    SCOPED_TRACE(dragged ? "dragged to its end" : "drifted to its end");
    settings["IsPortraitMode"] = portrait;
    Launch();
    ui.WaitUntilTappable("GetStarted/ContinueButton");
    if (dragged) {
      for (int drag = 0; drag < kDrags; ++drag) ui.Drag("GetStarted/ScrollView", {{0.9, 0.5}, {0.5, 0.5}, {0.1, 0.5}});
      ui.Wait(kSettleSeconds);
    } else {
      ui.Wait(kDriftSeconds);
    }
    int cards = 0;
    while (ui.IsShowing("Story" + QString::number(cards))) ++cards;
    const QString last = "Story" + QString::number(cards - 1);
    // In card heights, which stay the same in design units whatever the window's shape.
    const auto gapAtEnd = [&] {
      return (ui.Area("GetStarted/ScrollView").right() - ui.Area(last).right()) / ui.Area(last).height();
    };
    const QSize window = ui.WindowArea().size().toSize();
    const QRectF atRest = ui.Area(last);
    const double gap = gapAtEnd();
    ASSERT_GT(gap, 0);
    for (const QSize size : {QSize(720, 1280), QSize(1280, 720)}) {
      SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
      ui.ResizeWindow(size);
      EXPECT_NEAR(gapAtEnd(), gap, 0.01);
      ui.ResizeWindow(window);
      EXPECT_NEAR(ui.Area(last).left(), atRest.left(), 1);
      EXPECT_NEAR(ui.Area(last).right(), atRest.right(), 1);
    }
    Quit();
  }
}

// The link to log in is underlined alike in both shapes and at every size, though the font's own line is thinner
// than a pixel there.
TEST_F(AccountsJourney, TheEmailPagesLinkIsUnderlinedAlikeInEveryShape) {
  const auto reach = [this] {
    EditStorage([] { Prefs().DeleteAll(); });
    Launch();
    ChooseInOnboarding(ui, 1, "math");
    ui.WaitUntilTappable("SignUpEmail/LoginLink");
  };
  std::vector<int> rows;
  InEveryShape(reach, [&](bool) {
    rows.push_back(UnderlineRows(ui, "SignUpEmail/LoginLink"));
    EXPECT_GE(rows.back(), 1);
  });
  // Portrait first, each at both sizes.
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0], rows[2]) << "at the default size";
  EXPECT_EQ(rows[1], rows[3]) << "at twice the size";
}

// However many cards the backend gives, no picture that they are drawn into grows past the window.
TEST_F(AccountsJourney, TheFirstPagesPicturesDoNotGrowWithItsCards) {
  OfferStories(server, 8);
  Launch();
  ui.WaitUntilTappable("GetStarted/ContinueButton");
  EXPECT_TRUE(ui.IsShowing("Story7"));
  KeepShot(ui, "accounts-get-started-eight-cards");
  const QSize window = ui.Picture().size();
  for (const QSize picture : ui.PictureSizes()) {
    EXPECT_LE(picture.width(), window.width());
    EXPECT_LE(picture.height(), window.height());
  }
}

TEST_F(AccountsJourney, AnOlderPageRecordGivesCardsInTheDevicesLanguage) {
  device.facts.locale = "sv-SE";
  Launch();
  ui.WaitUntilTappable("GetStarted/ContinueButton");
  const auto page = ReadRecord<PageData>(
      R"({"Data":[{"interestid":7,"subjectId":2,"languages":{"en_us":{"text":"Cats"},"sv":{"text":"Katter"}}}]})",
      JsonReader::Engine);
  const auto* cards = Create<OnboardingPageSettings>(LayerNode(Layer::Gate), page.value().Data);
  EXPECT_TRUE(ui.ShowsText("Katter"));
  EXPECT_EQ(cards->Cards().at(0)->Id, 7);
  EXPECT_EQ(cards->Cards().at(0)->SubjectId, 2);
}

}  // namespace
}  // namespace brenzo
