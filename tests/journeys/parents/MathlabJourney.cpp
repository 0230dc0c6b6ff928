/*
 * Walks through the MathLab, the panel where a parent chooses the child's subject and math topic,
 * and compares what is tapped with the requests sent and the questions asked later. The tests
 * enter it from the parents' screen, the end of a series or the shop, and leave by updating, going
 * back or the leave button. Request bodies and replies are read from the backend's log, so a check
 * on the last one must follow the step that sends it.
 */
#include "app/questions/BrenzoQuestionsBase.h"
#include "tests/journeys/parents/ParentsJourney.h"
#include "tests/support/journey/MathSteps.h"
#include "tests/support/journey/TracingSteps.h"

namespace brenzo {

namespace {

constexpr char kPutSubject[] = "PUT /player/subject";
constexpr char kTopics[] = "/subject/description";
constexpr char kStartOfTopic[] = "/subject/subtopic";

TEST_F(ParentsJourney, TheLearningButtonAsksTheChosenSubject) {
  // Each turn starts from a child with another subject, so the update has a real change to send.
  for (const auto& [from, tab, subject] : {std::tuple{"math", "ProgTab", SubjectType::Programming},
                                           std::tuple{"prog", "ToddlerTab", SubjectType::PreSchool},
                                           std::tuple{"preschool", "MathTab", SubjectType::Math}}) {
    SCOPED_TRACE(tab);
    // Ends the app of the turn before, so that the next child is launched afresh.
    Quit();
    LaunchToHome({.email = std::string(from) + "@example.com", .children = {{.subject = from}}});
    OpenParents();
    OpenMathlab();
    ui.Tap(tab);
    ui.WaitUntilTappable("UpdateButton");
    KeepShot(ui, QString("parents-mathlab-") + tab);
    // The second step comes after the first, also where it stands beside it.
    if (subject == SubjectType::Math) {
      EXPECT_GE(ui.Area("ChangeTopic").top(), ui.Area("ChooseSubject").top());
    }
    Update();
    EXPECT_EQ(LastBody(kPutSubject)["subject"].toString(), Subject::GetStringFromSubjectType(subject));
    LeaveParents();
    ui.Tap("LearningButton");
    if (subject == SubjectType::PreSchool) {
      TraceOnce(ui);
    } else {
      // The working screen covers the button too while questions load, so an obstacle alone would
      // not prove that the question panel is up.
      ASSERT_TRUE(ui.Until([&] { return ui.Obstacle("LearningButton") && !ui.IsShowing("WorkingScreen"); }));
    }
    // Stops here when there is no panel, as the next line dereferences it.
    ASSERT_TRUE(BrenzoQuestionsBase::Instance());
    EXPECT_EQ(BrenzoQuestionsBase::Instance()->GetSubjectType(), subject);
  }
}

TEST_F(ParentsJourney, AChosenTopicIsSavedAndAskedNext) {
  LaunchToHome({.children = {{.subject = "prog"}}});
  OpenParents();
  OpenMathlab();
  // The child starts with programming, for which no topics are loaded.
  EXPECT_EQ(RequestCount(kTopics), 0);

  // No topic request can overtake the list of children, however slow that is.
  server.Delay("GET /v1/player");
  ui.Tap("MathTab");
  ASSERT_TRUE(ui.Until([&] { return server.HeldCount() == 1; }));
  EXPECT_EQ(RequestCount(kTopics), 0);
  server.ClearFaults();

  ui.WaitUntilTappable("Topic0");
  ui.Tap("Topic2");
  // The second tap must leave the topic chosen and not switch it off.
  ui.Tap("Topic2");
  EXPECT_FALSE(ui.Find<Toggle>("Topic0").IsOn());
  EXPECT_TRUE(ui.Find<Toggle>("Topic2").IsOn());
  const QString name = ui.Text("Topic2");
  Update();
  // The topics' reply maps operations to the names on the toggles. Looking up the operation that
  // was sent must therefore give the name that was tapped.
  EXPECT_EQ(LastReply(kTopics)[LastBody(kStartOfTopic)["operation"].toString()].toString(), name);
  const QString subtopic = LastReply(kStartOfTopic)["subtopic_id"].toString();

  OpenMathlab();
  EXPECT_TRUE(ui.Find<Toggle>("Topic2").IsOn());
  ui.Tap("MathPanel/BackButton");
  LeaveParents();
  ui.Tap("LearningButton");
  AnswerQuestion(ui);
  // The answered question must belong to the subtopic that the backend named as the topic's start.
  EXPECT_EQ(LastBody(kSolution)["subtopic_id"].toString(), subtopic);
}

TEST_F(ParentsJourney, GoingBackNeverSendsAnotherSubjectsSubtopic) {
  LaunchToHome();
  OpenParents();
  OpenMathlab();
  ui.Tap("ToddlerTab");
  Update();
  OpenMathlab();
  // The child is now in preschool, so going back has no math subtopic to send.
  ui.Tap("MathPanel/BackButton");
  ui.WaitUntilTappable("ParentScreen/BackButton");
  EXPECT_EQ(RequestCount(kSubtopicChange), 0);
}

TEST_F(ParentsJourney, GoingBackRepeatsItsRequestAfterARenewal) {
  LaunchToHome();
  OpenParents();
  OpenMathlab();
  // The first request is refused for its old token and the second follows the renewal. Both carry
  // the same body, and the tap is still counted once.
  server.ExpireAccessTokens();
  ui.Tap("MathPanel/BackButton");
  ui.WaitUntilTappable("ParentScreen/BackButton");
  const auto requests = server.Requests(kSubtopicChange);
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].body, requests[1].body);
  EXPECT_EQ(Count("MathLab_okBtnClk"), 1);
}

TEST_F(ParentsJourney, ALanguageIsChosenOverTheMathLabAndShowsOnItsButton) {
  LaunchToHome();
  OpenParents();
  OpenMathlab();
  ui.Tap("FlagButton");
  ui.WaitUntilTappable("LanguageFlags/SaveButton");
  KeepShot(ui, "parents-language");
  const auto image = [&](const QString& path) { return ui.Find(path).Get("image").value<QImage>(); };
  const QImage british = image("en_gb/FlagImage");
  // Two null images compare equal, so without this check a missing flag could pass the comparison
  // below.
  ASSERT_FALSE(british.isNull());
  ui.Tap("en_gb");
  ui.Tap("LanguageFlags/SaveButton");
  EXPECT_FALSE(ui.IsShowing("LanguageFlags"));
  EXPECT_EQ(image("FlagButton/CurrentFlag"), british);
  ui.WaitUntilTappable("UpdateButton");
}

TEST_F(ParentsJourney, TheMathLabLeadsFromASeriesOrTheShopToTheHomePanel) {
  LaunchToHome();
  ui.Tap("LearningButton");
  AnswerQuestion(ui);
  ui.WaitUntilTappable("EndPanel/MathlabButton");
  KeepShot(ui, "parents-end-panel");
  ui.Tap("EndPanel/MathlabButton");
  // The Update step does not fit here: it waits for the parents' screen, while this way leads to
  // the home panel.
  ui.Tap("UpdateButton");
  ReachHome(ui);

  ui.Tap("PlayButton");
  ui.Tap("LevelMap/PurseButton");
  ui.Tap("CoinPacks/CoinShopButton");
  ui.Tap("ShopPanel/MathlabButton");
  ui.Tap("MathPanel/BackButton");
  ReachHome(ui);
}

TEST_F(ParentsJourney, FailuresInTheMathLabAreNoDeadEnd) {
  LaunchToHome();
  OpenParents();
  server.Fail(kTopics, 500, backend::kOnce);
  // Pressed without OpenMathlab's wait for the update button, since the failed request brings up a
  // notice.
  Press("ChangeTopicButton");
  DismissNotice();

  OpenMathlab();
  ui.Tap("ProgTab");
  Update();
  OpenMathlab();
  // Fails once, so that a second tap on the same tab can succeed.
  server.Fail(kPutSubject, 500, backend::kOnce);
  ui.Tap("MathTab");
  DismissNotice();
  ui.Tap("MathTab");
  ui.WaitUntilTappable("Topic0");

  // This failure lasts. Going back keeps the panel open with its topics, and the leave button has
  // to be the way out.
  server.Fail(kSubtopicChange, 500);
  ui.Tap("MathPanel/BackButton");
  DismissNotice();
  KeepShot(ui, "parents-mathlab-failed");
  EXPECT_TRUE(ui.IsShowing("Topic0"));
  ui.Tap("LeaveButton");
  LeaveParents();
}

}  // namespace

}  // namespace brenzo
