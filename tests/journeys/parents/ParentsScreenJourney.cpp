/*
 * Checks the parents' screen and the panels reached from it: the figures and charts, editing and
 * switching children, the scrolling cards, help, outside addresses and the classroom panel.
 * Figures come either from answers given in the test or from a canned statistics reply, which must
 * be in place before the area is opened. Layout is judged from the rectangles of controls on
 * screen, and most tests enter by OpenParents, which passes the gate.
 */
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/parents/BrenzoMathlab.h"
#include "engine/storage/Preferences.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "tests/journeys/parents/ParentsJourney.h"
#include "tests/support/journey/MathSteps.h"

namespace brenzo {

namespace {

// The subjects add up to 128 + 24 = 152 questions. The weeks run from the newest to the oldest,
// one more than the chart has room for.
const backend::Reply kBusyChild{.body = R"({
  "subjectStat": [{"subject": "math", "amount": 128, "correct": 70}, {"subject": "prog", "amount": 24, "correct": 75},
                  {"subject": "preschool", "amount": 0, "correct": 0}],
  "weekStat": [{"correct": 90}, {"correct": 100}, {"correct": 60}, {"correct": 40}, {"correct": 5}]})"};

TEST_F(ParentsJourney, TheAreaOpensOnlyThroughTheGate) {
  LaunchToHome();
  ui.Tap("ParentsButton");
  ui.Tap("ParentCheckPanel/BackButton");
  ui.WaitUntilTappable("ParentsButton");
  EXPECT_FALSE(ui.IsShowing("ParentScreen"));
  // Turning back at the gate must not even fetch the figures.
  EXPECT_EQ(RequestCount(kStatistics), 0);

  OpenParents();
  EXPECT_EQ(BrenzoStatistics::Instance(), nullptr) << "the statistics panel is made when it is first shown";
  KeepShot(ui, "parents-new-child");
  EXPECT_FALSE(ui.IsShowing("KidsContent"));
  EXPECT_EQ(ui.Text("ParentScreen/PlayerName"), "Mia");
  EXPECT_TRUE(ui.ShowsText("No answers yet"));

  LeaveParents();
  EXPECT_FALSE(ui.IsShowing("ParentScreen"));
}

TEST_F(ParentsJourney, AnswersShowUpInTheFiguresAndBars) {
  LaunchToHome();
  ui.Tap("LearningButton");
  // One wrong and one right answer give 2 questions and 50%.
  AnswerQuestion(ui, false);
  AnswerQuestion(ui, true);
  ui.Tap("EndPanel/YesButton");
  ReachHome(ui);
  OpenParents();
  EXPECT_EQ(ui.Text("SummaryQuestions"), "2");
  EXPECT_EQ(ui.Text("SummaryPercent"), "50%");
  EXPECT_EQ(ui.Text("MathCount/Figure"), "2 questions answered");
  // The three bars are equally tall although they stand for 2 answers, 50% and 50%: each is the
  // largest figure of its own chart.
  for (const QString bar : {"MathCount", "MathPercent", "Week3"}) EXPECT_EQ(ui.Find(bar + "/Bar").Size().height(), 225);
  EXPECT_EQ(ui.Text("ProgPercent/Figure"), "0%");
  // A single week of answers takes the last place in the chart and leaves the earlier ones empty.
  EXPECT_FALSE(ui.IsShowing("Week2"));
}

TEST_F(ParentsJourney, TheNewestFourWeeksFillTheChartFromItsEnd) {
  server.Replace(kStatistics, kBusyChild);
  LaunchToHome();
  OpenParents();
  KeepShot(ui, "parents-figures");
  // This fits the plain mean of the subjects that have answers: (70 + 75) / 2 = 72.5, shown as 72.
  // Weighting by the number of questions would give about 71, and counting preschool's 0 about 48.
  EXPECT_EQ(ui.Text("SummaryPercent"), "72%");
  // The newest week, 90, stands last and the fourth, 40, first. The fifth, 5, is dropped.
  EXPECT_EQ(ui.Text("Week3/Figure"), "90%");
  EXPECT_EQ(ui.Text("Week0/Figure"), "40%");
  ui.ScrollTo("SignOutButton");
  KeepShot(ui, "parents-account");
}

TEST_F(ParentsJourney, SwitchingChildNeverShowsTheOthersFigures) {
  // Given once, so the first child has these figures and the second gets the backend's own.
  server.Replace(kStatistics, kBusyChild, backend::kOnce);
  LaunchToHome({.children = {{}, {.nickname = "Leo", .grade = 3}}});
  OpenParents();
  EXPECT_EQ(ui.Text("SummaryQuestions"), "152");

  // With the second child's figures failing, whatever still showed would be the first child's.
  server.Fail(kStatistics, 500, backend::kOnce);
  Press("ChangePlayerButton");
  ui.Tap("PickPlayerPanel/NextButton");
  ui.Tap("PickPlayerPanel/ContinueButton");
  DismissNotice();
  EXPECT_EQ(ui.Text("ParentScreen/PlayerName"), "Leo");
  EXPECT_FALSE(ui.IsShowing("SummaryQuestions"));
  EXPECT_FALSE(ui.IsShowing("Week3"));

  // Opening the area again repeats the request, which now succeeds for a child without answers.
  LeaveParents();
  OpenParents();
  EXPECT_EQ(ui.Text("SummaryQuestions"), "0");
  OpenMathlab();
  EXPECT_EQ(ui.Text("MathPanel/PlayerGrade"), "Grade 3");
}

TEST_F(ParentsJourney, AChildIsEditedFromTheParentsScreenAndFromTheStatistics) {
  LaunchToHome();
  OpenParents();
  Press("ParentScreen/EditChildButton");
  ui.Type("NicknameField", "Noor");
  // Moves the grade from 1 to 2, which the MathLab's heading must show afterwards.
  ui.Tap("Grade/NextButton");
  ui.Tap("CreatePlayerButton");
  ui.WaitUntilTappable("ParentScreen/BackButton");
  EXPECT_EQ(ui.Text("ParentScreen/PlayerName"), "Noor");
  EXPECT_EQ(Count("HomeScreen_Parents_EditPlayer"), 1);

  OpenMathlab();
  EXPECT_EQ(ui.Text("MathPanel/PlayerGrade"), "Grade 2");
  ui.Tap("StatisticsButton");
  Press("StatisticsPanel/EditChildButton");
  ui.Type("NicknameField", "Ida");
  ui.Tap("CreatePlayerButton");
  // Editing from the statistics also ends on the parents' screen, not on the panel it began from.
  ui.WaitUntilTappable("ParentScreen/BackButton");
  LeaveParents();
  EXPECT_EQ(ui.Text("TopPanel/PlayerName"), "Ida");
}

// Cards run past the window's edge in both orientations and sizes, and a scroll bar must show that they go on.
TEST_F(ParentsJourney, CardsThatRunPastTheEdgeShowThatTheyScroll) {
  server.Replace(kStatistics, kBusyChild);
  SignIn({.children = {{}}});
  // Run for each shape of the window, so it starts from the launch.
  const auto reach = [this] {
    Launch();
    ReachHome(ui);
    OpenParents();
  };
  InEveryShape(reach, [this](bool portrait) {
    QStringList cut;
    for (const ControlInfo& control : ui.Tree()) {
      // A control counts as cut as soon as a part of it lies outside the window.
      if (control.path.contains("ParentsScroll/") && !ui.WindowArea().contains(control.rectangle))
        cut.append(control.path);
    }
    // If all the cards fitted, a visible scroll bar would prove nothing.
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_TRUE(ui.IsShowing(portrait ? "ParentsScroll/DownIndicator" : "ParentsScroll/AcrossIndicator"))
        << cut.join(", ").toStdString();
  });
}

// Turned to landscape, a strip of cards opens on whole cards: a text in its view is whole, or wholly beyond the edge.
TEST_F(ParentsJourney, ALandscapeStripOpensOnWholeCardsOverItsBar) {
  const auto check = [this](const QString& strip) {
    SCOPED_TRACE(strip.toStdString());
    // The strip may be longer than the window, so what counts as its view is the part that both
    // share.
    const QRectF view = ui.Area(strip) & ui.WindowArea();
    QStringList cut;
    for (const ControlInfo& label : ui.Labels(strip)) {
      // Touching the view without lying inside it means that the text is cut. A label wholly
      // beyond the edge passes.
      if (view.intersects(label.rectangle) && !view.contains(label.rectangle)) cut.append(label.text);
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(" | ").toStdString();

    const QRectF bar = ui.Area(strip + "/AcrossIndicator");
    // The bar keeps at least its own height free below it and, on the next line, to its left.
    EXPECT_GE(ui.WindowArea().bottom() - bar.bottom(), bar.height());
    EXPECT_GE(bar.left() - view.left(), bar.height());
  };
  // Set before the launch, which then opens in landscape.
  settings["IsPortraitMode"] = false;
  SignIn({.children = {{}}});
  const auto reach = [this] {
    Launch();
    ReachHome(ui);
    OpenParents();
  };
  reach();
  check("ParentsScroll");
  // The first round looks at a child without answers. The app is started again so that the second
  // one loads the busy child's figures.
  Quit();

  server.Replace(kStatistics, kBusyChild);
  reach();
  check("ParentsScroll");
  OpenMathlab();
  ui.Tap("StatisticsButton");
  ui.WaitUntilTappable("StatisticsPanel/BackButton");
  check("StatisticsScroll");
}

// The open arrow is tinted with the highlight colour, which needs a darker face than the closed one's.
TEST_F(ParentsJourney, TheHelpArrowsStandOutOpenAndClosed) {
  LaunchToHome();
  OpenParents();
  ui.Tap("HelpButton");
  // The first press opens the entry and the second closes it.
  for (const bool open : {true, false}) {
    Press("DataEntry");
    ASSERT_EQ(ui.IsShowing("DataAnswer"), open);
    const QColor arrow = ui.Find("DataEntry/Arrow").Get("tint").value<QColor>();
    const QColor face = ui.Find("DataEntry/ArrowFace").Get("color").value<QColor>();
    EXPECT_GE(Contrast(arrow, face), 3) << open;
  }
}

TEST_F(ParentsJourney, HelpEntriesOpenAndCloseOneByOne) {
  LaunchToHome();
  OpenParents();
  ui.Tap("HelpButton");
  for (const QString word : {"Data", "Bug", "Help", "MoreBrenzo"}) {
    Press(word + "Entry");
    EXPECT_TRUE(ui.IsShowing(word + "Answer"));
    EXPECT_EQ(device.LastEvent("ParentScreen_faqQuestionClk")->Parameter("faq_btn_name"), word);
  }
  // Of the four open entries, a second press closes this one alone: its arrow returns to 0 while
  // the one for data stays at 270.
  Press("BugEntry");
  KeepShot(ui, "parents-help");
  EXPECT_FALSE(ui.IsShowing("BugAnswer"));
  EXPECT_EQ(ui.Find("BugEntry/Arrow").Rotation(), 0);
  EXPECT_EQ(ui.Find("DataEntry/Arrow").Rotation(), 270);
  ui.Tap("HelpPanel/BackButton");
  ui.WaitUntilTappable("HelpButton");
}

TEST_F(ParentsJourney, TheStoreAndPrivacyAddressesOpenBehindTheGate) {
  LaunchToHome();
  ASSERT_EQ(BrenzoMathlab::Instance(), nullptr) << "the parents' area is made for the first control that needs it";
  ui.Tap("GameButton");
  ui.WaitFor("GamesList");
  // Three long drags upwards bring the button at the end of the list into reach.
  for (int i = 0; i < 3; ++i) ui.Drag("GamesList/Scroll", {{0.5, 0.9}, {0.5, 0.8}, {0.5, 0.5}, {0.5, 0.1}});
  ui.Tap("GamesList/ShowMoreButton");
  ui.WaitFor("ParentCheckPanel");
  // Tapping the button brings up the gate, and no address may open before that is passed.
  EXPECT_TRUE(device.openedUrls.isEmpty());
  PassGate(ui);
  ASSERT_TRUE(ui.Until([&] { return !device.openedUrls.isEmpty(); }));
  ui.Tap("GamesList/BackButton");
  ui.WaitUntilTappable("ParentsButton");
  OpenParents();
  Press("PrivacyButton");
  // Comparing the whole list also shows that neither address was opened twice.
  EXPECT_EQ(device.openedUrls,
            QStringList({"https://store.example/apps/developer?id=Brenzo", "https://brenzo.example/privacy-policy/"}));
}

TEST_F(ParentsJourney, TheGamesButtonReturnsToTheHomePanel) {
  LaunchToHome();
  ui.Tap("PlayButton");
  ui.Tap("GameParentsButton");
  ReachHome(ui);
  EXPECT_EQ(Count("GameMenuParentBtnClk"), 1);
  EXPECT_EQ(device.LastEvent("GameMenuParentBtnClk")->Parameter("previous_screen"), "In_GameScreen");
}

TEST_F(ParentsJourney, ATeacherGetsTheClassroomPanelOnce) {
  server.Replace(kStatistics, kBusyChild);
  SignIn({.children = {{}}});
  // Written between signing in and launching, so that the app finds it in its storage when it
  // starts.
  EditStorage([] { Prefs().SetInt("brenzo_googleClassroomType", 2); });
  Launch();
  ReachHome(ui);
  OpenParents();
  OpenMathlab();
  ui.Tap("StatisticsButton");
  ui.WaitFor("ClassroomWaitingIndicator");
  KeepShot(ui, "parents-classroom");
  Press("ClassRoomPanel/CloseButton");
  KeepShot(ui, "parents-statistics");
  EXPECT_EQ(ui.Text("StatisticsPanel/SummaryQuestions"), "152");

  ui.Tap("StatisticsPanel/BackButton");
  ui.Tap("StatisticsButton");
  // Once the panel behind it can be tapped, the classroom panel has had its chance to cover it.
  ui.WaitUntilTappable("StatisticsPanel/BackButton");
  EXPECT_FALSE(ui.IsShowing("ClassRoomPanel"));
}

}  // namespace

}  // namespace brenzo
