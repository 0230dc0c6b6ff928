/*
 * Runs MoveToSubtopic against the test backend and checks the order of its requests, the outcome
 * it reports and what the SDK holds afterwards. The fixture takes a signed-in child to the home
 * screen with questions fetched. Move then uses those questions up, clears the request log and
 * pumps the UI until the future is ready. StepsSent reads that log, so a test sees the requests of
 * its latest move and none of the setup's.
 */
#include <gmock/gmock.h>

#include "app/questions/SubtopicMove.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "tests/journeys/math/MathJourney.h"

namespace brenzo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Step = SubtopicMove::Step;

constexpr char kNextSubtopic[] = "grade-1-subtract-to-10";
// More questions than any set holds.
constexpr int kUsedUp = 1000;

// A child at home, who has used up the questions of their subtopic.
class SubtopicMoveJourney : public MathJourney {
 protected:
  SubtopicMoveJourney() {
    SignInAt();
    Launch();
    ReachHome(ui);
    FetchSubtopicQuestions(&listener);
    ui.Settle();
  }

  SubtopicMove::Outcome Move(SubtopicMove move) {
    // Done anew before each move, because an arrival starts the questions over and one test makes
    // several moves with the same fixture.
    Sdk().AskedQuestionFromSubtopic(kUsedUp);
    server.ClearRequests();
    const Future<SubtopicMove::Outcome> outcome = MoveToSubtopic(&listener, std::move(move));
    // This throws because gtest's ASSERT macros cannot be used in a function that returns a value,
    // and Value() must not be read before the future is ready.
    if (!ui.Until([&] { return outcome.IsReady(); })) throw std::runtime_error("the move never ended");
    return outcome.Value();
  }

  // The move's requests, in the order in which they reached the backend.
  std::vector<std::string> StepsSent() const {
    std::vector<std::string> steps;
    for (const backend::RecordedRequest& request : server.Requests()) {
      // The change and the read back share one path, so the method tells them apart.
      if (request.path.ends_with("/player/subtopic")) steps.push_back(request.method == "PUT" ? "change" : "read back");
      if (request.path.ends_with("/productservice/v1/question")) steps.push_back("questions");
      if (request.path.ends_with("/refresh/token")) steps.push_back("renewal");
    }
    return steps;
  }
};

TEST_F(SubtopicMoveJourney, EachStepWaitsForTheOneBeforeAndAFailureEndsTheMoveThere) {
  // A null route means that nothing fails. A failing read back, for example, must leave "change"
  // and "read back" in the log and no "questions". Without fetchQuestions the change is the whole
  // move.
  const struct {
    const char* failing;
    bool fetchQuestions;
    std::vector<std::string> sent;
    std::optional<Step> failedStep;
  } cases[] = {
      {nullptr, true, {"change", "read back", "questions"}, std::nullopt},
      {nullptr, false, {"change"}, std::nullopt},
      {kSubtopicChange, true, {"change"}, Step::Change},
      {kSubtopicReadBack, true, {"change", "read back"}, Step::ReadBack},
      {kQuestionSet, true, {"change", "read back", "questions"}, Step::Questions},
      {kSubtopicChange, false, {"change"}, Step::Change},
  };
  for (const auto& [failing, fetchQuestions, sent, failedStep] : cases) {
    SCOPED_TRACE(testing::Message() << (failing ? failing : "no failure") << (fetchQuestions ? "" : ", change only"));
    // The failure set below is not limited to one request, so it would carry over into the next
    // case.
    server.ClearFaults();
    if (failing) server.Fail(failing, 500);
    const SubtopicMove::Outcome outcome = Move({.subtopicId = kNextSubtopic, .fetchQuestions = fetchQuestions});

    EXPECT_THAT(StepsSent(), ElementsAreArray(sent));
    EXPECT_EQ(LastBody(kSubtopicChange)["subtopic_id"], kNextSubtopic);
    EXPECT_EQ(outcome.failedStep, failedStep);
    EXPECT_EQ(outcome.Arrived(), !failedStep);
    // A move can have changed the subtopic without arriving: a failed read back gives Changed()
    // true and Arrived() false.
    EXPECT_EQ(outcome.Changed(), failedStep != Step::Change);
    EXPECT_EQ(outcome.failure.has_value(), failedStep.has_value());
    // Where there is no failure the fallback supplies the 500, so this line tests the status in
    // the failing cases alone.
    EXPECT_EQ(outcome.failure.value_or(Failure{.status = 500}).status, 500);
    // Only an arrival starts the questions over.
    EXPECT_EQ(Sdk().ChangeSubtopic(), !outcome.Arrived());
  }
}

TEST_F(SubtopicMoveJourney, TheQuestionsAreThoseOfTheSubtopicThatTheBackendReports) {
  constexpr char kReported[] = "grade-1-doubles";
  // The backend reports another subtopic than the one asked for, and the questions must follow the
  // report.
  server.Replace(kSubtopicReadBack, {.body = QString(R"({"Subtopic": "%1"})").arg(kReported).toStdString()},
                 backend::kOnce);
  EXPECT_TRUE(Move({.subtopicId = kNextSubtopic}).Arrived());
  EXPECT_EQ(LastBody(kQuestionSet)["subtopic_id"], kReported);
  EXPECT_EQ(Sdk().GetCurrentPlayerSubtopicID(), kReported);
}

TEST_F(SubtopicMoveJourney, ASubtopicThatIsTurnedDownGetsNoQuestions) {
  int asked = 0;
  // The SDK already holds the reported subtopic when accepts is asked, so this comparison yields
  // false and turns the move down.
  const SubtopicMove::Outcome outcome = Move({.subtopicId = kNextSubtopic, .accepts = [&] {
                                                ++asked;
                                                return Sdk().GetCurrentPlayerSubtopicID() != kNextSubtopic;
                                              }});
  EXPECT_EQ(asked, 1);
  EXPECT_THAT(StepsSent(), ElementsAre("change", "read back"));
  EXPECT_EQ(outcome.failedStep, Step::ReadBack);
  // No request went wrong, so the outcome names a failed step but carries no failure.
  EXPECT_FALSE(outcome.failure);
  EXPECT_TRUE(outcome.Changed());
}

TEST_F(SubtopicMoveJourney, AChangeRefusedForAnOldTokenIsSentAgainOnce) {
  // Refused once, so that the repeat after the renewal gets through.
  server.Fail(kSubtopicChange, Failure::kUnauthorised, backend::kOnce);
  int repeats = 0;
  const SubtopicMove::Outcome outcome = Move({.subtopicId = kNextSubtopic, .onChangeRepeated = [&] { ++repeats; }});
  EXPECT_TRUE(outcome.Arrived());
  EXPECT_EQ(repeats, 1);
  EXPECT_THAT(StepsSent(), ElementsAre("change", "renewal", "change", "read back", "questions"));
  EXPECT_EQ(Sdk().GetCurrentPlayerSubtopicID(), kNextSubtopic);
}

}  // namespace
}  // namespace brenzo
