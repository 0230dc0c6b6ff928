/*
 * Carries a press of the learning or play button through a series of backend calls, each started
 * by the success of the one before. Preschool needs only the tracing progression; other subjects
 * go on to the current subtopic, a move to the first one if that is not available, and the
 * questions. Both routes meet in Finish, which starts a question series or gives the screen to the
 * game. A failure on the way is reported and ends the chain there. The voice-overs are fetched
 * last, and nothing waits for them.
 */
#include "app/home/StartChain.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/BrenzoUI.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/home/HomeInput.h"
#include "app/home/HomeReports.h"
#include "app/questions/SubtopicMove.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/audio/BrenzoAudioManager.h"

namespace brenzo {
namespace {

// The overlay stays until the first question is laid out.
constexpr double kReleaseSeconds = 1;
constexpr int kQuestionCount = 1;
constexpr float kRewardValue = 1;

// The step name is kept as a bare pointer until the request fails, so pass a string literal.
auto GiveUp(const char* step) {
  return [step](const Failure& failure) { ReportFailure(step, failure); };
}

// Reads the subtopic id afresh at each call, which lets the same test serve before a move and, as
// its accept condition, after it.
bool IsCurrentSubtopicAvailable() { return Sdk().isSubtopicAvailable(Sdk().GetCurrentPlayerSubtopicID()); }

}  // namespace

void StartChain::Learn() {
  // Set before any request goes out, because Finish reads it to choose the ending.
  _isLearningButtonCliked = true;
  ReportFrom(BrenzoScreenNames::HomeScreen, EventName::HomeScreen_btn_learning);
  Frame().DestroyandLoadQuestionsPanel(Account().SubjectType());
  WorkingScreen().ShowFrozen();
  FetchingQuestionProgression4();
}

void StartChain::Play() {
  _isLearningButtonCliked = false;
  ReportFrom(BrenzoScreenNames::HomeScreen, EventName::HomeScreen_playBtnClk);
  Frame().DestroyandLoadQuestionsPanel(Account().SubjectType());
  WorkingScreen().ToggleWorkingScreen(true);
  FetchingQuestionProgression4();
  // A second tap within the block would otherwise send the whole chain off again.
  BlockInputBriefly();
}

void StartChain::FetchingQuestionProgression4() {
  const QString subject = Sdk().GetCurrentPlayerSubject();
  if (Account().IsPreschoolSelected()) {
    const BrenzoTracingProgressionAPIBody body{subject, QString::number(Account().CurrentPlayerID())};
    SendAuthorised(this, &BrenzoDLLManager::GetTracingProgression, body)
        .OnSuccess(this, [this] { Start(Finish(true)); })
        .OnFailure(this, GiveUp("GetTracingProgression"));
  } else {
    const BrenzoSubtopicProgressAPIBody body{subject, Sdk().GetCurrentPlayerGrade(), Sdk().ConvertedCurrLang()};
    SendAuthorised(this, &BrenzoDLLManager::FetchSubtopicsProgression, body)
        .OnSuccess(this, [this] { FetchCurrentSubtopic(); })
        .OnFailure(this, GiveUp("FetchSubtopicsProgression"));
  }
}

void StartChain::FetchCurrentSubtopic() {
  SendAuthorised(this, &BrenzoDLLManager::GetPlayerCurrentSubtopic, QString::number(Account().CurrentPlayerID()))
      .OnSuccess(this, [this] { IsCurrentSubtopicAvailable() ? FetchingQuestions() : ChangeToFirstSubtopic(); })
      .OnFailure(this, GiveUp("GetPlayerCurrentSubtopic"));
}

// Reached when the child's current subtopic is not available. Programming has a first subtopic of
// its own, and the other subjects that get here use the maths one. An empty id means there is
// nothing to move to, so the chain ends with a report.
void StartChain::ChangeToFirstSubtopic() {
  const QString first = Account().IsProgrammingSelected() ? Sdk().FirstProgSubtopic() : Sdk().FirstMathSubtopic();
  if (first.isEmpty()) return ReportFailure("The progression is empty", {});
  // The questions are those of the subtopic that the backend reports afterwards, if the progression has it.
  MoveToSubtopic(this, {.subtopicId = first, .accepts = IsCurrentSubtopicAvailable})
      .Then(this, [this](const SubtopicMove::Outcome& outcome) {
        // There are three endings: arrived, a request that failed, and no failure but a subtopic
        // that was not accepted. The failed step is read only when a failure is present.
        if (outcome.Arrived()) {
          Start(Finish(false));
        } else if (outcome.failure) {
          ReportFailure(StepName(*outcome.failedStep), *outcome.failure);
        } else {
          ReportFailure("The new subtopic was not kept", {});
        }
      });
}

void StartChain::FetchingQuestions() {
  FetchSubtopicQuestions(this)
      .OnSuccess(this, [this] { Start(Finish(false)); })
      .OnFailure(this, GiveUp("GetQuestFromCurrSubtopic"));
}

Routine StartChain::Finish(bool tracing) {
  // However fast the backend was, the new question panel exists by then.
  co_await NextFrame();
  // Read after the wait, not when the chain began. If Learn is followed by Play while requests are
  // still out, both chains end in HandOverToGame.
  if (_isLearningButtonCliked) {
    StartSeries(tracing);
  } else {
    HandOverToGame();
  }
}

// Tracing questions are started first and the overlay is released at once. For the others the
// overlay goes up, its release is set for one second later, and the questions start beneath it.
// Without a reward system no questions start, but the overlay is still released and the
// voice-overs are still fetched.
void StartChain::StartSeries(bool tracing) {
  auto* rewards = BrenzoRewardSystem::Instance();
  if (tracing) {
    if (rewards) rewards->StartCompulsoryQuestions("compulsory", kQuestionCount, kRewardValue);
    WorkingScreen().Release();
  } else {
    WorkingScreen().ToggleWorkingScreen(true);
    After(kReleaseSeconds, [] { WorkingScreen().Release(); });
    if (rewards) rewards->StartShopQuestions("shop", kQuestionCount, kRewardValue);
  }
  FetchAssetBundle();
}

// The overlay, the home panel and the learning layer all have to go, or they would stay over the
// game. The event is logged before the previous screen changes, so the game does not count as its
// own previous screen.
void StartChain::HandOverToGame() {
  WorkingScreen().ToggleWorkingScreen(false);
  _homePanel.Hide();
  LearningUI().Toggle(false);
  FetchAssetBundle();
  Analytics().LogBrenzoEvent(EventName::InGameScreen_Reached);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::In_GameScreen);
}

void StartChain::FetchAssetBundle() {
  const BrenzoAssetAPIBody body{"android", BrenzoConstants::EVENT_TYPE, Sdk().GetCurrentPlayerGrade(),
                                Sdk().ConvertedCurrLang(), Sdk().GetCurrentPlayerSubject()};
  // The request carries no token, but its 401 is handled like any other.
  SendAuthorised(this, [body](const QString&) {
    return Sdk().GetAssetsBundle(body);
  }).OnSuccess(this, [this] {
      LoadVoiceOvers();
    }).OnFailure(this, [](const Failure& failure) { LogFailure("GetAssetsBundle", failure); });
}

void StartChain::LoadVoiceOvers() {
  // Both routes hand their bundle to this one callback, so the audio manager is called the same
  // way for stored and downloaded sounds.
  const auto use = [](const AssetBundle& bundle) { Audio().DownloadedSoundsAssetbundle(bundle); };
  if (Sdk().CheckSoundAssetsAvailable()) {
    Sdk().LoadBundleLocally(this, Sdk().GetSoundAssetPersistandPath(), AssetType::AUDIO_CLIP, use);
  } else {
    // The old sounds are deleted before the download starts, so sounds for another grade, language
    // or subject are not kept beside the new ones.
    Sdk().DeletePreviousSoundAssets();
    Sdk().DownloadMediaViaUrl(this, Sdk().AssetbundleURL(), "", use, Log::Warning);
  }
}

}  // namespace brenzo
