#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/Worker.h"
#include "engine/scene/Component.h"
#include "sdk/core/Enumerations.h"
#include "sdk/core/Json.h"

namespace brenzo {

class BrenzoVisualHintCreator;
struct BrenzoSubmitSolutionAPIBody;
struct Question;

// The question controller of one subject: it takes questions from the cached set, has its subclass show them, submits
// the answers and moves the child on to the next subtopic.
//
// The template holds "QuestionPanel" and may hold a "Backdrop", which shows from a series' first question to its end.
// A subclass makes its reward controller itself, on the template's "RewardPanel".
class BrenzoQuestionsBase : public Component, public Singleton<BrenzoQuestionsBase> {
 public:
  ~BrenzoQuestionsBase() override;

  // False once a parent has picked a particular topic.
  static bool& RandomTopics();

  virtual SubjectType GetSubjectType() const = 0;
  // Whether the cached set is used up.
  virtual bool CheckForSubtopic() const;
  virtual void UpdateSubtopic() { UpdateSubtopicNow(); }
  virtual void AskQuestion();

  // For the reward controller. Each ends whatever the series before it still had pending, and clears the panel.
  void BeginSeries();
  void EndSeries();

  // Prepares the next question on another thread, unless one is held.
  Routine LoadNextQuestion(bool changeSubtopic = false);
  std::shared_ptr<Question> NextQuestion() const { return _nextQuestion; }
  void SetNextQuestion(std::shared_ptr<Question> question) { _nextQuestion = std::move(question); }
  void ResetNextQuestion() { SetNextQuestion(nullptr); }
  bool WillSubtopicChange() const { return subtopicWillChange; }

  std::shared_ptr<Question> CurrentQuestion;
  std::shared_ptr<Question> PreviousQuestion;
  bool IsTutorial = false;
  bool WaitForQuestionPanelReset = false;
  TutorialId CurrentTutorialId = TutorialId::None;
  // Null for preschool.
  BrenzoVisualHintCreator* VisualHintCreator = nullptr;
  const Node QuestionPanel = Root().TryFind("QuestionPanel");

 protected:
  BrenzoQuestionsBase(const QString& templatePath, const Node& parent);

  void OnCreate() override;
  void OnStart() override;

  // Presents CurrentQuestion; with `showLoadScreen` it also hides the busy overlay.
  virtual Routine ShowQuestion(bool showLoadScreen) = 0;
  virtual void SetupQuestion(Question& /*questionToAnswer*/) {}
  virtual Routine LoadVisualHintTemplate() { co_return; }
  virtual void PrepareTemplate(const Question& /*question*/) {}
  // Runs once for each answer, half a second after its submission.
  virtual Routine Reset() { co_await NextFrame(); }
  // Takes the question off the screen.
  virtual void ClearQuestion();
  // The ask that ends a subtopic change.
  virtual void AskFromNewSubtopic();

  // Begins the subtopic change if the set is used up. True while one is under way: it ends with an ask of its own.
  bool MoveOnIfSetIsUsedUp();
  // Starts WaitForQuestion, unless it is waiting already.
  void BeginWaitForQuestion(bool showLoadScreen);
  // For a question that cannot be shown: it is neither counted nor submitted.
  void SkipQuestion(const QString& reason);
  // Tells the user that the series cannot go on, and leaves it.
  void LeaveSeries(const QString& reason);

  // The decoded template "<folder>/<name>"; null when it is missing or no table.
  static JsonValue LoadTemplate(const QString& folder, const QString& name);
  // Empty when a part would lead out of its folder.
  static QString TemplatePath(const QStringList& parts);

  BrenzoSubmitSolutionAPIBody SolutionBody(bool correct) const;
  // Submits CurrentQuestion's answer after the delay, even when the series has ended by then.
  void SendSolution(bool correct, double delay = 0, std::function<void()> onSent = {});
  void HandleConsecutiveNumber(const QString& subtopicID, const Question& currentQuestion);
  void HaveToChangeSubtopicOrGrade(int noOfwrongAnswer);
  void EndWrongAnswerRun();
  bool IsChangingSubtopic() const { return _change != Change::None; }

  // Keeps the busy overlay up until a step of the running series is done. A series that ends first lets go of it.
  void FreezeOverlay();
  // Lets hides through again; the overlay stays until the next one.
  void ThawOverlay();
  // Lets go of it and hides it.
  void ReleaseOverlay();

  void RestartAnswerTimes();
  void RecordAnswerTime();

  // Owns what must not outlast the running series.
  Owner _series;
  std::unique_ptr<JsonValue> _questionHash;
  std::vector<float> _questionAnswerTimes;
  float _questionStartTime = 0;
  int consecutiveWrongAnswer = 0;
  // The subtopic id of the last wrong answer.
  QString subtopicName;
  bool subtopicWillChange = false;

 private:
  enum class Change { None, Announced, Requested };

  Routine WaitForQuestion(bool showLoadScreen);
  void TakeQuestion(bool showLoadScreen);
  void ResetPanel();

  Routine BuySomeTimeToUpdateTopic();
  void UpdateSubtopicBehindOverlay();
  void UpdateSubtopicNow();
  Routine ShowQuestionsNow();

  Node _backdrop = Root().TryFind("Backdrop");
  bool _seriesEnded = false;
  bool _holdsOverlay = false;
  // A repeated submission signals its end again, and must not reset the panel again.
  bool _resetAwaited = false;
  RoutineHandle _waiting;
  Change _change = Change::None;
  // Subtopic changes since a question was last shown, and their number before the current question was taken.
  int _idleChanges = 0;
  int _idleChangesBeforeQuestion = 0;

  std::atomic<std::shared_ptr<Question>> _nextQuestion;
  std::atomic<bool> _questionLoading = false;
  Worker _prefetch;
};

}  // namespace brenzo
