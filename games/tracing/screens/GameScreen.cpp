/*
 * Takes one shape from set-up through tracing to its reward. A reset clears what the last go left
 * behind and, if a character is set, builds a board for it. When that board reports completion,
 * the answer is submitted and logged; a letter then gets a timed routine, and a number its own
 * animation. The board's subscriptions and the letter's routine belong to _attempt, so ending it
 * calls off whatever remains of a go.
 */
#include "games/tracing/screens/GameScreen.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/preschool/BrenzoQuestionsToddler.h"
#include "app/preschool/BrenzoRewardSystemToddler.h"
#include "app/preschool/rewards/AlphabetObjectManager.h"
#include "app/preschool/rewards/NumberFinishAnim.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "games/tracing/screens/Board.h"

namespace brenzo::tracing {
namespace {

using Questions = BrenzoQuestionsToddler;

// Used three times in the letter's reward: before the object's text, for the move, and before the
// last clip. The whole thing therefore takes about six seconds.
constexpr double kRewardStepSeconds = 2;
// Of the traced letter once it stands before the rest of its word.
constexpr double kInitialHeight = 190;
constexpr double kInitialGap = 20;

}  // namespace

GameScreen::GameScreen(const Node& scene)
    : Component(scene),
      _letterReward(Create<AlphabetObjectManager>(Find("Rewards"))),
      _numberReward(Create<NumberFinishAnim>(Find("Rewards"))) {}

void GameScreen::SetUpShape(const QString& character, ShapeType type) {
  _character = character;
  _type = type;
  // Reads _character, so it has to follow the assignment.
  ResetProgress();
  Audio().PlayVoiceOver(Questions::GetTraingCharMainAudioClipName(_character));
}

void GameScreen::DestroyCurrentShape() {
  _character.clear();
  _board.Destroy();
}

void GameScreen::ResetProgress() {
  // Ended before anything is hidden, or a reward still running could show its parts again
  // afterwards.
  _attempt.EndAll();
  if (auto* visit = BrenzoRewardSystemToddler::Current()) visit->BackToGameStop();
  _letterReward->DisableObj();
  _letterReward->DisableObjText();
  _numberReward->HideAnim();
  _cheer.Hide();
  _board.Destroy();

  const auto shape = Shape::Of(_character);
  if (!shape) return;
  auto* board = Create<Board>(Find("BoardPlace"), *shape);
  _board = board->Root();
  board->FirstTouched.Subscribe(&_attempt, [] {
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::PrechoolTracingScreen);
    Analytics().LogBrenzoEvent(EventName::PreschoolLearnScreen_CharTrace_Strt);
  });
  // The size is taken now and held by value, as only the board's node is kept for later.
  board->Completed.Subscribe(&_attempt, [this, size = board->ShapeSize()] { Complete(size); });
}

void GameScreen::Complete(QSizeF shapeSize) {
  const bool isLetter = _type == ShapeType::Letters;
  if (auto* questions = Questions::Current()) questions->SubmitSolution(Frame().ToddlerSubSubject, _character);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::PrechoolTracingScreen);
  Questions::SendEvents(_character, Frame().ToddlerSubSubject,
                        isLetter ? EventName::Preschool_lettertracing_end : EventName::Preschool_numbertracing_end,
                        QString::number(Questions::ShapeAteemptedCount(_character) + 1));
  Audio().Play("answer_right");
  _cheer.Show();
  if (isLetter) {
    _attempt.Start(RewardLetter(shapeSize));
  } else {
    _numberReward->ShowFinishAnim(_board, _character.toInt());
  }
}

Routine GameScreen::RewardLetter(QSizeF shapeSize) {
  // A copy, so the later steps keep to one letter across the waits.
  const QString letter = _character;
  co_await Seconds(kRewardStepSeconds);
  _letterReward->ShowObjectText(Questions::GetTraingCharObjName(letter));
  co_await NextFrame();
  Audio().PlayVoiceOver(Questions::GetTraingCharPhoneticClipName(letter));

  // A letter drawn 760 high and 600 wide is scaled by 190 / 760 = 0.25, and the room asked for is
  // 600 * 0.25 + 20 = 170.
  const double scale = kInitialHeight / shapeSize.height();
  const QPointF place = _board.PositionOver(_letterReward->MakeRoomForLetter(shapeSize.width() * scale + kInitialGap));
  // Started on the side while the move is awaited. Both have the same duration and easing, so the
  // letter shrinks or grows as it travels and the two end together.
  _attempt.Start(_board.ScaleTo(scale, kRewardStepSeconds, Ease::InOutSine));
  co_await _board.MoveTo(place, kRewardStepSeconds, Ease::InOutSine);

  const QString clip = Questions::GetTraingCharLetterClipName(letter);
  _letterReward->ShowAlphabet(letter, AlphabetObjectManager::PictureNamed(Questions::GetTraingCharImageName(letter)),
                              clip);
  co_await Seconds(kRewardStepSeconds);
  Questions::SendEvents(letter, Frame().ToddlerSubSubject, EventName::PreschoolTracingscreen_Rew_Letter);
  Audio().PlayVoiceOver(clip);
}

}  // namespace brenzo::tracing
