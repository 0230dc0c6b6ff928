/*
 * Runs question series for the host game, from the request to the reward. The Start methods turn
 * away calls that can't be served, then BeginSeries resets the shared state. Compulsory and revive
 * series wait on the start panel for a Yes, while a shop series asks its first question at once.
 * BrenzoQuestionsBase does the asking, and subclasses decide what an answer, giving up or
 * completion leads to. The counters live in per-run storage that the members only refer to, so a
 * new series overwrites those of the last.
 */
#include "app/questions/rewards/BrenzoRewardSystem.h"

#include <algorithm>
#include <cmath>

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/questions/shop/BrenzoShop.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/downloads/BrenzoDownloadHandler.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "sdk/core/records/Question.h"

namespace brenzo {
namespace {

using enum SelectedQuestionCategory;

// A count beyond this comes from a host's mistake, and may not fit an int.
constexpr float kMostQuestions = 1e9F;

// Progress is kept per reward id, so every shop pack resumes on its own: "goldsmall" is stored
// under "BrenzoReward-goldsmall".
QString ProgressKey(const QString& rewardId) { return "BrenzoReward-" + rewardId; }

// Without a home screen the answer is no.
bool CameFromLearningButton() {
  const auto* home = BrenzoHomeGameScreen::Instance();
  return home && home->IsLearningButtonCliked();
}

// The count of calls is saved in the preferences and must exceed the frequency. With a frequency
// of 3 and a saved count of 0, three calls store 1, 2 and 3, and the fourth is admitted and stores
// 0. The learning button admits a call at any count, and that restarts the counting too.
bool AdmitCompulsoryCall() {
  using namespace BrenzoPlayerPrefs;
  const int count = GetIntPrefs(COM_FREQ) + 1;
  const bool admitted = count > Account().GameQuestionFrequency() || CameFromLearningButton();
  SavePrefs(COM_FREQ, admitted ? 0 : count);
  return admitted;
}

}  // namespace

BrenzoRewardSystem::BrenzoRewardSystem(Node rewardPanel) : Component(std::move(rewardPanel)) {
  // The button is optional: a reward panel without it just has no way to the math lab.
  if (const auto button = Root().TryFind<Button>("EndPanel/MathlabButton"))
    button.OnClick(this, &BrenzoRewardSystem::GoToMathlab);
  // Without a start panel there are no Yes and No buttons to connect.
  if (!_startPanel) return;
  _startPanel.YesButton().OnClick(this, &BrenzoRewardSystem::StartQuestions);
  // GiveUp has to run first, because CancelFromReviveScreen reads the startPanelWasActive flag
  // that belongs to that GiveUp.
  _startPanel.NoButton().OnClick(this, [this] {
    GiveUp();
    CancelFromReviveScreen();
  });
}

void BrenzoRewardSystem::StartCompulsoryQuestions(const QString& rewardId, int numberOfQuestions,
                                                  float questionCurrencyValue) {
  // The frequency check comes first, so calls for a preschool child or without a start panel are
  // counted as well.
  if (!AdmitCompulsoryCall()) return GiveReward(rewardId, 0);
  if (Account().IsPreschoolSelected()) return ShowPreschoolMenu(rewardId);
  if (!_startPanel) return GiveReward(rewardId, 0);

  BeginSeries(Compulsary, rewardId, numberOfQuestions, questionCurrencyValue);
  ShowStartPanel(Localise("Learning_Ingame_KEY_GAME_UNLOCK"), Localise("Generic_Generic_KEY_PLAY"), "!");
  SendEvent(EventName::CompulsaryGameUnlockScreen, "CompulsoryQuestions");
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::Compulsory_GameUnlockScreen);
}

void BrenzoRewardSystem::StartReviveQuestions(const QString& rewardId, float currencyGoal, float currentCurrency,
                                              float questionCurrencyValue) {
  if (!HasInternetConnection() || RefusesPreschool() || !_startPanel) return;
  // Rounds up so that the last question covers the rest: a goal of 100 with 35 coins in hand and
  // 20 per question gives 65 / 20 = 3.25, so 4 questions.
  const float questions = std::ceil((currencyGoal - currentCurrency) / questionCurrencyValue);
  // A coin value of 0 gives infinity, or NaN when the goal equals the current coins. The negated
  // comparison catches both, since NaN fails any "less than", and neither may reach the cast to
  // int below.
  if (!(std::abs(questions) < kMostQuestions)) return Log::Error("A revive series needs a coin value: " + rewardId);

  BeginSeries(Revive, rewardId, static_cast<int>(questions), questionCurrencyValue);
  const QString revive = Localise("Learning_Ingame_KEY_REVIVE");
  ShowStartPanel(revive, revive, "");
  SendEvent(EventName::ReviveGameUnlockScreen, "ReviveQuestions");
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::Revive_GameUnlockScreen);
}

void BrenzoRewardSystem::StartShopQuestions(const QString& rewardId, int numberOfQuestions, float rewardValue) {
  if (RefusesPreschool() || !_startPanel) return;
  // Zero would turn the coins per question below into infinity or NaN.
  if (numberOfQuestions == 0) return Log::Error("A shop series needs a number of questions: " + rewardId);
  // From here on, each way out has to switch the working screen off again.
  WorkingScreen().ToggleWorkingScreen(true);
  if (!HasInternetConnection()) return WorkingScreen().ToggleWorkingScreen(false);

  // Spreads the reward evenly and starts from the saved answers: 30 coins over 10 questions make 3
  // each, and with 4 saved the count begins at 4 of 10.
  BeginSeries(Shop, rewardId, numberOfQuestions, rewardValue / static_cast<float>(numberOfQuestions),
              GetQuestionsAnswered(rewardId));
  Audio().Play("buttonclick");
  AskNextQuestion();
  // The ask ends the series at once when there is nothing to ask from.
  if (_running) LearningUI().Toggle(true);
  WorkingScreen().ToggleWorkingScreen(false);
  SendEvent(EventName::ShopGameUnlockScreen, "ShopQuestions_" + rewardId);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::ShopGameScreen);
}

bool BrenzoRewardSystem::RefusesPreschool() {
  if (!Account().IsPreschoolSelected()) return false;
  PopUp().ShowPopUp(this, "ShopScreen_ShopQuestion_Header", "ShopScreen_ShopQuestion_Body", {kOkKey});
  return true;
}

void BrenzoRewardSystem::BeginSeries(SelectedQuestionCategory kind, const QString& rewardId, int questions,
                                     float coinsPerQuestion, int alreadyRight) {
  // What the previous series still had pending is dropped before its state is overwritten, so it
  // can't act on the new one.
  _series.EndAll();
  // Clears away a panel that an earlier series left open. ShowStartPanel shows its own afterwards.
  for (const Node& panel : Root().Children()) panel.Hide();
  if (auto* questionController = BrenzoQuestionsBase::Instance()) questionController->BeginSeries();
  _running = true;
  // The kind is kept twice. _kind is written only here and answers the Is...Questions queries,
  // while questionCategory is public and the shop also sets it on opening.
  _kind = questionCategory = kind;
  _rewardId = rewardId;
  _rigthAnswers = alreadyRight;
  _wrongAnswers = 0;
  _questionsToAnswer = questions;
  _questionCurrencyValue = coinsPerQuestion;
  OnSeriesBegun();
}

bool BrenzoRewardSystem::EndSeries() {
  _series.EndAll();
  if (auto* questionController = BrenzoQuestionsBase::Instance()) questionController->EndSeries();
  // Returns the old state while clearing it, so a second call gets false and a caller can tell
  // that the series was already settled.
  return std::exchange(_running, false);
}

// Reads the count and the kind that BeginSeries stores, so it must come after it.
void BrenzoRewardSystem::ShowStartPanel(const QString& title, const QString& goal, const QString& bubbleEnd) {
  _startPanel.SetTexts(title, Localise("Learning_Ingame_KEY_TEXTBUBBLE") + " " + goal + bubbleEnd);
  _startPanel.StartText().SetText(QString::number(_questionsToAnswer) + " " + OneOrMoreQuestions(_questionsToAnswer) +
                                  " = " + goal);
  _startPanel.Progress().SetIcon(SeriesIcon());
  _startPanel.ShowAvatar(AvatarPose::Normal);
  // A compulsory series can't be declined from this panel.
  _startPanel.NoButton().SetVisible(!IsSingleQuestions());
  _startPanel.Show();
  LearningUI().Toggle(true);
}

void BrenzoRewardSystem::StartQuestions() {
  _startPanel.Hide();
  Audio().Play("buttonclick");
  Analytics().LogBrenzoEvent(EventName::StartQuestionBtn_Clk, {{"current_grade", Account().CurrentPlayerGrade()},
                                                               {"current_subject", Account().CurrentSubject()}});
  AskNextQuestion();
}

void BrenzoRewardSystem::CancelFromReviveScreen() {
  // The exchange clears the flag, so one GiveUp is logged at most once.
  if (std::exchange(startPanelWasActive, false)) Analytics().LogBrenzoEvent(EventName::CancelBtnFromReviveScreen);
}

void BrenzoRewardSystem::AskNextQuestion() {
  if (auto* questionController = BrenzoQuestionsBase::Instance()) questionController->AskQuestion();
}

void BrenzoRewardSystem::GoToMathlab() {
  auto* mathlab = Frame().MenuScreen<BrenzoMathlab>();
  // Leaves before GiveUp when there is no math lab, so the child doesn't lose the series for a
  // screen that can't open.
  if (!mathlab) return;
  // No way leads from the math lab back to the series, so the child is paid now. This also plays the click.
  GiveUp();
  if (auto* shop = BrenzoShop::Instance()) shop->MakeWayForMathlab();
  mathlab->DisableAllowEditPlayer();
  mathlab->ShowMathlabPanel();
}

void BrenzoRewardSystem::GiveReward(const QString& rewardId, float totalRewardAmount) {
  // A copy, because a handler may start the next series and so change the id.
  RewardEvent.Raise(QString(rewardId), totalRewardAmount);
}

void BrenzoRewardSystem::QuestionAnswered(const QString& rewardId, bool correct) {
  QuestionAnsweredEvent.Raise(rewardId, correct);
}

int BrenzoRewardSystem::GetQuestionsAnswered(const QString& rewardId) {
  return BrenzoPlayerPrefs::GetIntPrefs(ProgressKey(rewardId));
}

void BrenzoRewardSystem::SaveShopProgress(int rightAnswers) const {
  BrenzoPlayerPrefs::SavePrefs(ProgressKey(_rewardId), rightAnswers);
}

bool BrenzoRewardSystem::IsActive() const { return std::ranges::any_of(Root().Children(), &Node::IsVisible); }

float BrenzoRewardSystem::GetQuestionCounterProgress() const {
  // Avoids a division by zero: with nothing to answer, one right answer already counts as done.
  // The ratio below has no upper limit, so 5 right of 4 gives 1.25.
  if (_questionsToAnswer <= 0) return _rigthAnswers > 0 ? 1 : 0;
  return static_cast<float>(_rigthAnswers) / static_cast<float>(_questionsToAnswer);
}

// Until the first series begins, _kind is empty and every kind query is false, so the last line
// decides.
QString BrenzoRewardSystem::SeriesIcon() const {
  if (IsSingleQuestions()) return CompulsoryIconImage;
  if (IsReviveQuestions()) return ReviveIconImage;
  return CameFromLearningButton() ? "" : ShopIconImage;
}

void BrenzoRewardSystem::Congratulate(const SeriesDialog& endPanel) const {
  // A compulsory series swaps its closed lock for the open one here, and the other kinds keep
  // their icon.
  endPanel.Progress().SetIcon(IsSingleQuestions() ? kIconLockOpen : SeriesIcon());
  // A shop series gets coins as its title and praise in the bubble, while the other kinds use one
  // phrase for both.
  if (IsFixedRewardQuestions()) {
    endPanel.SetTexts("+ " + Localise("Learning_Ingame_KEY_COINS"), Localise("Learning_Ingame_KEY_WELL_DONE"));
  } else {
    const QString praise =
        Localise(IsSingleQuestions() ? "Learning_Ingame_KEY_GAME_UNLOCK" : "Learning_Ingame_KEY_AMAZING");
    endPanel.SetTexts(praise, praise);
  }
}

void BrenzoRewardSystem::CloseLearningUI() {
  const auto* home = BrenzoHomeGameScreen::Instance();
  // A home screen that doesn't exist counts as hidden, so the learning layer closes then too.
  if (!home || !home->Root().Find("HomePanel").IsVisible()) LearningUI().Toggle(false);
}

QString BrenzoRewardSystem::OneOrMoreQuestions(int numberOfQuestions) {
  // Only 1 takes the singular, so 0 gets the plural wording.
  return Localise(numberOfQuestions == 1 ? "Learning_Ingame_KEY_ONEQUESTION" : "Learning_Ingame_KEY_MULTIQUESTION");
}

void BrenzoRewardSystem::SendEvent(EventName event, const QString& questionType) {
  Analytics().LogBrenzoEvent(event, {{"questionType", questionType}});
}

void BrenzoRewardSystem::SendEvent(EventName event, const Question& question) {
  Analytics().LogBrenzoEvent(
      event,
      {{"question_id", question.id}, {"subtopic_id", question.subtopicId}, {"question_operation", question.operation}});
}

}  // namespace brenzo
