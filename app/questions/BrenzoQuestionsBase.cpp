/*
 * Runs a subject's question loop. AskQuestion leads through BeginWaitForQuestion and TakeQuestion
 * to the subclass's ShowQuestion, while a used-up set branches off into UpdateSubtopic. Questions
 * are built on a worker, which hands them over through the atomic _nextQuestion and
 * _questionLoading. Waiting, showing and resetting run on _series and stop with it; loading and
 * submitting belong to the component and outlast a series.
 */
#include "app/questions/BrenzoQuestionsBase.h"

#include <nlohmann/json.hpp>

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "engine/core/Loop.h"
#include "engine/device/Device.h"
#include "engine/storage/Resources.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/manager/facades/QuestionInterface.h"

namespace brenzo {
namespace {

constexpr double kPollSeconds = 0.1;
// The backend gets this instead of the measured time, widened from single precision.
constexpr float kReportedAnswerTime = 1.1F;

struct TopicChoice {
  bool random = true;
};

}  // namespace

BrenzoQuestionsBase::BrenzoQuestionsBase(const QString& templatePath, const Node& parent)
    : Component(templatePath, parent), _questionHash(std::make_unique<JsonValue>()) {}

BrenzoQuestionsBase::~BrenzoQuestionsBase() = default;

bool& BrenzoQuestionsBase::RandomTopics() { return PerRun<TopicChoice>().random; }

// The subject type is asked here because GetSubjectType is pure virtual and cannot be called from
// this class's constructor.
void BrenzoQuestionsBase::OnCreate() {
  if (GetSubjectType() != SubjectType::PreSchool) VisualHintCreator = Create<BrenzoVisualHintCreator>(Root());
}

void BrenzoQuestionsBase::OnStart() {
  QuestionInterface::GetInstance().FinishedQuestion.Subscribe(this, [this](bool) { ResetPanel(); });
}

void BrenzoQuestionsBase::BeginSeries() {
  EndSeries();
  // Has to follow EndSeries, which sets the flag.
  _seriesEnded = false;
  _idleChanges = 0;
}

// Looks at _waiting and _holdsOverlay before it clears them, as they tell whether the overlay is
// this series' to take down.
void BrenzoQuestionsBase::EndSeries() {
  // Nothing else would take down the overlay that the wait put up.
  if (_waiting.IsRunning()) WorkingScreen().ToggleWorkingScreen(false);
  if (_holdsOverlay) ReleaseOverlay();
  _seriesEnded = true;
  _resetAwaited = false;
  _series.EndAll();
  _waiting = {};
  ClearQuestion();
  _backdrop.Hide();
}

void BrenzoQuestionsBase::ClearQuestion() {
  if (VisualHintCreator) VisualHintCreator->ResetPanel();
  QuestionPanel.Hide();
}

bool BrenzoQuestionsBase::CheckForSubtopic() const { return Sdk().ChangeSubtopic(); }

void BrenzoQuestionsBase::AskQuestion() {
  if (MoveOnIfSetIsUsedUp()) return;
  const bool showLoadScreen = !NextQuestion();
  if (showLoadScreen) WorkingScreen().ToggleWorkingScreen(true);
  BeginWaitForQuestion(showLoadScreen);
}

// While a change is under way this puts the overlay up but does not call UpdateSubtopic again. The
// caller must not ask after true, or it would draw from the set that is being left.
bool BrenzoQuestionsBase::MoveOnIfSetIsUsedUp() {
  _backdrop.Show();
  if (!IsChangingSubtopic() && !CheckForSubtopic()) return false;
  WorkingScreen().ToggleWorkingScreen(true);
  if (!IsChangingSubtopic()) UpdateSubtopic();
  return true;
}

void BrenzoQuestionsBase::BeginWaitForQuestion(bool showLoadScreen) {
  if (_waiting.IsRunning()) return;
  if (!showLoadScreen && NextQuestion()) return TakeQuestion(false);
  _waiting = _series.Start(WaitForQuestion(showLoadScreen));
}

// Polls until the worker is done, whether or not it found a question; TakeQuestion deals with an
// empty result.
Routine BrenzoQuestionsBase::WaitForQuestion(bool showLoadScreen) {
  co_await Seconds(kPollSeconds);
  if (!NextQuestion()) {
    Start(LoadNextQuestion());
    do {
      // The wait comes before the check because LoadNextQuestion raises _questionLoading only at
      // the end of the frame. Checked at once, the flag would still be false and the loop would
      // end too early.
      co_await Seconds(kPollSeconds);
    } while (_questionLoading);
  }
  co_await Seconds(kPollSeconds);
  // Cleared before the question is taken, since a question that gets skipped asks again, and
  // BeginWaitForQuestion turns an ask away while a wait is running.
  _waiting = {};
  TakeQuestion(showLoadScreen);
}

Routine BrenzoQuestionsBase::LoadNextQuestion(bool) {
  co_await EndOfFrame();
  // The exchange lets one load run at a time. A question already held ends the routine before the
  // flag is touched, so the flag cannot get stuck.
  if (NextQuestion() || _questionLoading.exchange(true)) co_return;
  _prefetch.Run([this] {
    try {
      if (auto question = QuestionInterface::AskQuestion()) SetNextQuestion(std::make_shared<Question>(*question));
    } catch (const std::exception& error) {
      Log::Error(QString("The next question could not be built: %1").arg(error.what()));
    }
    // Lowered after the question is stored, so that a waiter who sees false finds the question in
    // place. It is also lowered after a caught exception, which leaves the slot empty.
    _questionLoading = false;
  });
}

void BrenzoQuestionsBase::TakeQuestion(bool showLoadScreen) {
  // Emptying the slot in the same step keeps a question from being taken twice and makes room for
  // the next load.
  const std::shared_ptr<Question> question = _nextQuestion.exchange(nullptr);
  if (!question) return LeaveSeries("The question set gave no question.");

  IsTutorial = QuestionInterface::IsTutorialQuestion(question->subtopicId);
  if (IsTutorial) {
    CurrentTutorialId = TutorialIds::GetTutorialIdBySubtopicId(question->subtopicId);
    WaitForQuestionPanelReset = true;
  }
  BrenzoRewardSystem::SendEvent(EventName::QuestionScreen_reached, *question);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::BrenzoQuestionScreen);
  CurrentQuestion = question;
  // Taking a question sets the count of idle changes to 0, but SkipQuestion puts the old one back.
  // After 2 changes, a skipped question leaves the count at 2, so a run of unshowable questions
  // still reaches the limit in UpdateSubtopicNow.
  _idleChangesBeforeQuestion = std::exchange(_idleChanges, 0);
  _series.Start(ShowQuestion(showLoadScreen));
}

void BrenzoQuestionsBase::SkipQuestion(const QString& reason) {
  Log::Error(QString("Question %1 is skipped: %2").arg(CurrentQuestion->id, reason));
  _idleChanges = _idleChangesBeforeQuestion;
  ClearQuestion();
  AskQuestion();
}

void BrenzoQuestionsBase::LeaveSeries(const QString& reason) {
  // Comes before the check for an ended series, so that a change that failed unseen does not block
  // the asks of the next series.
  _change = Change::None;
  Log::Error(reason);
  if (_seriesEnded) return;
  ReleaseOverlay();
  BrenzoError::ThrowBrenzoError("We could not load the next question. Please try again later.", reason, false);
  ClearQuestion();
  if (auto* rewards = BrenzoRewardSystem::Instance()) rewards->GiveUp();
}

// The parts {"Grids", "Sum1"} give "Brenzo/VisualHints/Json/grids/sum1". Only the parts are put in
// lower case.
QString BrenzoQuestionsBase::TemplatePath(const QStringList& parts) {
  for (const QString& part : parts) {
    if (part.isEmpty() || part.contains('/') || part.contains('\\') || part.contains("..")) return {};
  }
  return "Brenzo/VisualHints/Json/" + parts.join('/').toLower();
}

JsonValue BrenzoQuestionsBase::LoadTemplate(const QString& folder, const QString& name) {
  const QString path = TemplatePath({folder, name});
  const std::optional<QString> text = path.isEmpty() ? std::nullopt : Resources::ReadText(path);
  JsonValue table = Json::JsonDecode(text.value_or(""));
  return table.is_object() ? table : JsonValue();
}

BrenzoSubmitSolutionAPIBody BrenzoQuestionsBase::SolutionBody(bool correct) const {
  return {.player_id = QString::number(Sdk().GetCurrentPlayerID()),
          .question_id = CurrentQuestion->id,
          .subtopic_id = CurrentQuestion->subtopicId,
          .game = Frame().GetBrenzoSettings().BrenzoGameName,
          .answer = correct ? 1 : 0,
          .grade = Sdk().GetCurrentPlayerGrade(),
          .mode = "practice",
          .subject = Sdk().GetCurrentPlayerSubject(),
          .platform = ThisDevice().Facts().operatingSystem,
          .answer_time = kReportedAnswerTime,
          .attempts = 1,
          .sdk_version = AppSession::kSdkVersion,
          .session_id = Frame().SessionId(),
          .category = "category"};
}

void BrenzoQuestionsBase::SendSolution(bool correct, double delay, std::function<void()> onSent) {
  if (!CurrentQuestion) return;
  // The body is filled now, so a delayed submission still carries the question that was answered,
  // even if CurrentQuestion has changed by then.
  const auto send = [this, body = SolutionBody(correct), series = _series.Life(), onSent = std::move(onSent)] {
    // An answer from a series that has ended is still sent, but its finish must not reset the
    // panel of a later series.
    if (series.IsAlive()) _resetAwaited = true;
    SendAuthorised(this, &BrenzoDLLManager::SubmitSolution, body).OnFailure(this, [](const Failure& failure) {
      LogFailure("SubmitSolution", failure);
    });
    // Runs as soon as the request is under way, without waiting for the reply.
    if (onSent) onSent();
  };
  if (delay > 0) {
    After(delay, send);
  } else {
    send();
  }
}

void BrenzoQuestionsBase::ResetPanel() {
  if (std::exchange(_resetAwaited, false)) _series.Start(Reset());
}

void BrenzoQuestionsBase::FreezeOverlay() {
  _holdsOverlay = true;
  WorkingScreen().ShowFrozen();
}

void BrenzoQuestionsBase::ThawOverlay() {
  _holdsOverlay = false;
  WorkingScreen().Unfreeze();
}

void BrenzoQuestionsBase::ReleaseOverlay() {
  _holdsOverlay = false;
  WorkingScreen().Release();
}

void BrenzoQuestionsBase::RestartAnswerTimes() {
  _questionAnswerTimes.clear();
  _questionStartTime = static_cast<float>(MainLoop().Now());
}

void BrenzoQuestionsBase::RecordAnswerTime() {
  const auto now = static_cast<float>(MainLoop().Now());
  // The exchange makes the end of one answer the start of the next: with a start at 10, answers at
  // 13 and 17 record 3 and 4 seconds.
  _questionAnswerTimes.push_back(now - std::exchange(_questionStartTime, now));
}

}  // namespace brenzo
