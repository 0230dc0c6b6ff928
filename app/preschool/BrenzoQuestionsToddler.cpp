/*
 * Serves the tracing game from the backend's cached progression and sends back what the child has
 * traced. The getters look a character up under the sub-subject selected in the frame, so that
 * selection has to be made before they are asked. A submitted character leads to a new fetch of
 * the progression, from which later lookups are answered. The steps for asking questions, which
 * the base class requires, are refused.
 */
#include "app/preschool/BrenzoQuestionsToddler.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/host-games/TracingGame.h"
#include "app/preschool/BrenzoRewardSystemToddler.h"
#include "app/preschool/QuestionSteps.h"
#include "app/preschool/menu/BrenzoToddlerSubSubject.h"
#include "app/services/analytics/AnalyticsHandler.h"

namespace brenzo {
namespace {

using preschool::RefuseQuestionStep;

// Read anew at each call, so the getters follow a change of the selection at once.
const QString& Selected() { return Frame().ToddlerSubSubject; }

auto LogFailureOf(const QString& request) {
  // The name is captured by value, because the handler runs long after this function has returned.
  return [request](const Failure&) { Log::Warning(request + " failed"); };
}

}  // namespace

BrenzoQuestionsToddler::BrenzoQuestionsToddler(const Node& parent)
    : BrenzoQuestionsBase("app/preschool/BrenzoQuestionsToddler.qml", parent) {}

void BrenzoQuestionsToddler::OnCreate() {
  BrenzoQuestionsBase::OnCreate();
  Create<BrenzoRewardSystemToddler>(Find("RewardPanel"));
}

QStringList BrenzoQuestionsToddler::GetTracingABCKeys() { return Sdk().GetTracingABCKeys(); }

QString BrenzoQuestionsToddler::GetTraingCharMainAudioClipName(const QString& character) {
  return Sdk().GetTraingCharMainAudioClipName(Selected(), character);
}

QString BrenzoQuestionsToddler::GetTraingCharLetterClipName(const QString& character) {
  return Sdk().GetTraingCharLetterClipName(Selected(), character);
}

QString BrenzoQuestionsToddler::GetTraingCharPhoneticClipName(const QString& character) {
  return Sdk().GetTraingCharPhoneticClipName(Selected(), character);
}

QString BrenzoQuestionsToddler::GetTraingCharObjName(const QString& character) {
  return Sdk().GetTraingCharObjName(Selected(), character);
}

QString BrenzoQuestionsToddler::GetTraingCharImageName(const QString& character) {
  return Sdk().GetTraingCharImageName(Selected(), character);
}

// Gives the number of completed tracings, not of attempts begun.
int BrenzoQuestionsToddler::ShapeAteemptedCount(const QString& character) {
  return Sdk().NoOfTracingCompletion(Selected(), character);
}

void BrenzoQuestionsToddler::SetSubSubjectTransform(const TracingGame& game) {
  const std::array anchors{game.leftTransform, game.rightTransform};
  // A child under either anchor means that the buttons have been placed already. The menu calls
  // this at each opening, and later calls end here.
  if (anchors[0].ChildCount() > 0 || anchors[1].ChildCount() > 0) return;
  QStringList types = Account().PreSchoolType();
  // A list with fewer than two names cannot fill both places, and types[1] would be out of range.
  // Letters then go left and numbers right.
  if (types.size() < std::ssize(anchors)) types = QStringList{kLetters, kNumbers};

  for (int i = 0; i < std::ssize(anchors); ++i) {
    BrenzoToddlerSubSubject& button = *game.toddlerSubSubjects[i];
    // A button whose name is not at its own index goes to the other side. With the order "123",
    // "ABC" and button 0 showing "ABC", types[0] differs, so it goes to anchor 1, the right;
    // button 1, "123", differs from types[1] and goes left.
    button.Root().SetParent(anchors[button.currentSetSubjectName == types[i] ? i : 1 - i]);
    // Comes after the change of parent, so the button sits at the origin of its new anchor in full
    // size, whatever it had before.
    button.Root().SetPosition({});
    button.Root().SetScale(1);
    // The backend's order only places the buttons: what a button selects is what it shows, or a traced letter
    // would be sent as a number.
    button.ToddlerSubSubject = button.currentSetSubjectName;
    button.Root().Show();
  }
}

void BrenzoQuestionsToddler::SetTracingCharacter(TracingGame& game) {
  // Runs at each opening of the menu; without clearing, the album would list its letters again
  // each time.
  game.letters.clear();
  for (const QString& letter : GetTracingABCKeys()) {
    // A letter the game has no template for cannot be traced and is skipped, while one that lacks
    // just its menu template stays, with an empty second value. Keys A, B, C with templates for A
    // and C give A, C, in the backend's order.
    if (!game.letterTemplates.contains(letter)) continue;
    game.letters.push_back({letter, game.letterMenuTemplates.contains(letter) ? std::optional(letter) : std::nullopt});
  }
}

// The sub-subject comes from the caller and not from Selected(), so the selection may change
// without touching what is submitted. The body is filled completely before sending, with the child
// and language of this moment.
void BrenzoQuestionsToddler::SubmitSolution(const QString& preschoolType, const QString& character) {
  const BrenzoPreschoolSubmitSolutionAPIBody body{.subject = Sdk().GetCurrentPlayerSubject(),
                                                  .sub_subject = preschoolType,
                                                  .character = character,
                                                  .player_id = QString::number(Sdk().GetCurrentPlayerID()),
                                                  .user_id = QString::number(Sdk().GetUserID()),
                                                  .game_id = Frame().GetBrenzoSettings().BrenzoGameName,
                                                  .language = Account().ConvertedLang()};
  SendAuthorised(this, &BrenzoDLLManager::SubmitPreschoolSolution, body)
      .OnSuccess(this, [this] { FetchProgression(); })
      .OnFailure(this, LogFailureOf("SubmitPreschoolSolution"));
}

void BrenzoQuestionsToddler::FetchProgression() {
  const BrenzoTracingProgressionAPIBody body{Account().CurrentSubject(), QString::number(Account().CurrentPlayerID())};
  // Needs no success handler: nothing here is redrawn, and the getters read the cache when they
  // are next asked.
  SendAuthorised(this, &BrenzoDLLManager::GetTracingProgression, body)
      .OnFailure(this, LogFailureOf("GetTracingProgression"));
}

void BrenzoQuestionsToddler::SendEvents(const QString& character, const QString& subtype, EventName eventName,
                                        const QString& noOfAttempt) {
  EventParameters parameters{{"toddler_sel_char", character}, {"toddler_subtype", subtype}};
  // Without a number of attempts the parameter is left out altogether and not sent as an empty
  // text.
  if (!noOfAttempt.isEmpty()) parameters.Set("toddler_attempt_char", noOfAttempt);
  Analytics().LogBrenzoEvent(eventName, parameters);
}

// Each step refuses under its own name, so the message tells which one was called. The two that
// return a Routine need co_return to be coroutines; without it they would have no Routine to
// return.
Routine BrenzoQuestionsToddler::ShowQuestion(bool) { co_return RefuseQuestionStep("ShowQuestion"); }
void BrenzoQuestionsToddler::SetupQuestion(Question&) { RefuseQuestionStep("SetupQuestion"); }
Routine BrenzoQuestionsToddler::LoadVisualHintTemplate() { co_return RefuseQuestionStep("LoadVisualHintTemplate"); }
void BrenzoQuestionsToddler::PrepareTemplate(const Question&) { RefuseQuestionStep("PrepareTemplate"); }

}  // namespace brenzo
