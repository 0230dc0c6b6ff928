#pragma once

#include "app/questions/rewards/SeriesPanels.h"
#include "app/services/analytics/EventName.h"
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace brenzo {

struct Question;

enum class SelectedQuestionCategory { Compulsary, Revive, Shop };

// The count of the running series. It outlasts the subject's panel.
struct SeriesCounters {
  int questionsToAnswer = 3;
  // For a shop series, including the saved ones.
  int rigthAnswers = 0;
  int wrongAnswers = 0;
  // Coins for each right answer.
  float questionCurrencyValue = 0;
};

// The learning layer's door for a host game: the game starts a question series here and is paid through RewardEvent.
// Each subject has a variant, which controls the "RewardPanel" of its question panel. Except for preschool, that holds
// a StartPanel.qml.
class BrenzoRewardSystem : public Component, public Singleton<BrenzoRewardSystem> {
 public:
  static constexpr char CompulsoryIconImage[] = "Brenzo/Images/iconLockClosed";
  static constexpr char ReviveIconImage[] = "Brenzo/Images/iconHeart";
  static constexpr char ShopIconImage[] = "Brenzo/Images/iconShop";

  // The series' id and its coins. A series that is left early may raise nothing: LearningUI() tells of every end.
  static inline Event<QString, float> RewardEvent;
  // The series' id and whether the answer was right.
  static inline Event<QString, bool> QuestionAnsweredEvent;

  // ---- For the host game

  // Asks only on every few calls; on the others RewardEvent is raised with 0 before this returns.
  void StartCompulsoryQuestions(const QString& rewardId, int numberOfQuestions, float questionCurrencyValue);
  void StartReviveQuestions(const QString& rewardId, float currencyGoal, float currentCurrency,
                            float questionCurrencyValue);
  // Resumes the progress that is saved under that id.
  void StartShopQuestions(const QString& rewardId, int numberOfQuestions, float rewardValue);
  static int GetQuestionsAnswered(const QString& rewardId);
  bool IsShowing() const { return _startPanel.IsVisible() || IsActive(); }
  bool IsSingleQuestions() const { return _kind == SelectedQuestionCategory::Compulsary; }
  bool IsReviveQuestions() const { return _kind == SelectedQuestionCategory::Revive; }
  bool IsFixedRewardQuestions() const { return _kind == SelectedQuestionCategory::Shop; }

  // ---- For the panels

  virtual void ContinueQuestions() = 0;
  virtual void GiveUp() = 0;
  virtual void AnsweredQuestion(bool correct, bool finished) = 0;
  virtual void GoToNextQuestion() = 0;
  virtual void AllQuestionsCompleted() = 0;
  virtual QString GetCollectedText(bool largeFont) const = 0;
  // Whether anything in the reward panel shows.
  virtual bool IsActive() const;

  void StartQuestions();
  // Follows the GiveUp of the start panel's No button.
  void CancelFromReviveScreen();
  static void AskNextQuestion();
  // Leaves the series for the math lab.
  void GoToMathlab();
  static void GiveReward(const QString& rewardId, float totalRewardAmount);
  static void QuestionAnswered(const QString& rewardId, bool correct);

  bool QuestionOverFlow() const { return _questionsToAnswer < _rigthAnswers && !IsSingleQuestions(); }
  float GetQuestionCounterProgress() const;
  // The icon of the running series; none for the home screen's own, which pays no game.
  QString SeriesIcon() const;
  static QString OneOrMoreQuestions(int numberOfQuestions);
  static void SendEvent(EventName event, const QString& questionType);
  static void SendEvent(EventName event, const Question& question);

  SelectedQuestionCategory questionCategory = SelectedQuestionCategory::Compulsary;

 protected:
  static constexpr char kIconLockOpen[] = "Brenzo/Images/IconLockOpen";

  explicit BrenzoRewardSystem(Node rewardPanel);

  // The preschool variant opens its tracing menu. Any other has nothing to ask a preschool child, and pays 0.
  virtual void ShowPreschoolMenu(const QString& rewardID) { GiveReward(rewardID, 0); }

  // The counters are those of the new series by now.
  virtual void OnSeriesBegun() {}

  // Call it when the child leaves, before paying: it clears the question panel and ends what the series had pending.
  // False when the series had ended already.
  bool EndSeries();
  void SaveShopProgress(int rightAnswers) const;
  // Words an end panel for the kind of the series.
  void Congratulate(const SeriesDialog& endPanel) const;
  // Gives the screen back to the host game, unless the home screen shows.
  static void CloseLearningUI();

  int& _questionsToAnswer = PerRun<SeriesCounters>().questionsToAnswer;
  int& _rigthAnswers = PerRun<SeriesCounters>().rigthAnswers;
  int& _wrongAnswers = PerRun<SeriesCounters>().wrongAnswers;
  float& _questionCurrencyValue = PerRun<SeriesCounters>().questionCurrencyValue;
  QString _rewardId;
  bool _canceledQuestions = false;
  // The last GiveUp came while the start panel showed. The variant sets it.
  bool startPanelWasActive = false;
  SeriesDialog _startPanel = Root().TryFind<SeriesDialog>("StartPanel");
  // Owns what must not outlast the running series.
  Owner _series;

 private:
  void BeginSeries(SelectedQuestionCategory kind, const QString& rewardId, int questions, float coinsPerQuestion,
                   int alreadyRight = 0);
  void ShowStartPanel(const QString& title, const QString& goal, const QString& bubbleEnd);
  // Tells a preschool child that this series is not for them.
  bool RefusesPreschool();

  std::optional<SelectedQuestionCategory> _kind;
  bool _running = false;
};

}  // namespace brenzo
