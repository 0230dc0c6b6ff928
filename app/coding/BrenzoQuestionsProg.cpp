#include "app/coding/BrenzoQuestionsProg.h"

#include <nlohmann/json.hpp>

#include "app/coding/BrenzoRewardSystemProg.h"
#include "app/coding/board/BrenzoProgrammingCommandPanel.h"
#include "app/frame/BrenzoUI.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/hints/BrenzoVisualHintGrid.h"
#include "app/services/AppSession.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "sdk/core/records/Question.h"
#include "sdk/manager/facades/QuestionInterface.h"

namespace brenzo {
namespace {

constexpr double kSecondsBetweenPuzzles = 0.08;
constexpr double kSecondsBeforeEndButtons = 0.5;

}  // namespace

BrenzoQuestionsProg::BrenzoQuestionsProg(const Node& parent)
    : BrenzoQuestionsBase("app/coding/BrenzoQuestionsProg.qml", parent) {}

void BrenzoQuestionsProg::OnCreate() {
  BrenzoQuestionsBase::OnCreate();
  _progCommandPanel = Create<BrenzoProgrammingCommandPanel>(QuestionPanel, *VisualHintCreator);
  _rewards = Create<BrenzoRewardSystemProg>(Find<Node>("RewardPanel"), *this, *_progCommandPanel);

  _progCommandPanel->Answered.Subscribe(this, [this](bool correct) { _series.Start(ProgQuestAnswer(correct)); });
  _progCommandPanel->TutorialWanted.Subscribe(this, [this] { ShowToturialForSubtopic(); });
  _progCommandPanel->TutorialStopped.Subscribe(this, [this] { _series.Start(MoveOn(Sequel::AfterTutorial)); });
  _progCommandPanel->Used.Subscribe(this, [this](EventName event) {
    if (CurrentQuestion) BrenzoRewardSystem::SendEvent(event, *CurrentQuestion);
  });

  QuestionPanel.On("visibleChanged", this, [this] { ChangeCanvasMatch(); });
  _infoPanel.CancelButton().OnClick(this, &BrenzoQuestionsProg::CancelQuestion);
  _cancelPanel.Find<Button>("CloseButton").OnClick(this, &BrenzoQuestionsProg::CancelQuestion);
  _cancelPanel.Find<Button>("GiveUpButton").OnClick(this, [this] {
    _rewards->GiveUpCliclForEvent();
    _rewards->GiveUp();
    CloseCancelPanel();
  });
}

void BrenzoQuestionsProg::ChangeCanvasMatch() const {
  if (!Session().isPortraitMode) BrenzoVisualHintCreator::ChangeCanvasMatch(QuestionPanel.IsVisible());
}

// ---- Asking

void BrenzoQuestionsProg::UpdateSubtopic() {
  _levelIsStale = true;
  BrenzoQuestionsBase::UpdateSubtopic();
}

void BrenzoQuestionsProg::AskQuestion() {
  if (_rewards->CompletedCoding) return NowAskQuestion();
  if (_detour.ResumeInterruptedVisit()) _levelIsStale = true;
  if (_detour.IsAway()) return ReturnFromTutorialAndAsk();
  if (!MoveOnIfSetIsUsedUp()) NowAskQuestion();
}

void BrenzoQuestionsProg::NowAskQuestion() {
  if (_rewards->CompletedCoding) return _rewards->ShowCompletionPanel();
  if (_levelIsStale) return RefreshLevelAndAsk();
  const bool showLoadScreen = !NextQuestion();
  const bool overlayIsUp = std::exchange(WaitForQuestionPanelReset, false);
  if (showLoadScreen && !overlayIsUp) WorkingScreen().ToggleWorkingScreen(true);
  BeginWaitForQuestion(showLoadScreen);
}

// The backend raises the child's level with the subtopic, and only the list of players tells of it.
void BrenzoQuestionsProg::RefreshLevelAndAsk() {
  _levelIsStale = false;
  FreezeOverlay();
  const auto ask = [this] {
    ThawOverlay();
    NowAskQuestion();
  };
  SendAuthorised(this, &BrenzoDLLManager::GetAllPlayersList)
      .OnSuccess(&_series, ask)
      .OnFailure(&_series, [this, ask](const Failure& failure) {
        LogFailure("Fetching the coding level", failure);
        ask();
        _levelIsStale = true;
      });
}

// ---- Showing

Routine BrenzoQuestionsProg::ShowQuestion(bool) {
  _progCommandPanel->ResetQuestionPanel();
  // The picture takes most of a frame to build, so the board is set up over it in the next, and until then it is
  // hidden: half set up, it would show the checkpoints and the character out of place.
  const Node picture = VisualHintCreator->GetVisualHintPanel();
  picture.Hide();
  co_await LoadVisualHintTemplate();

  const BrenzoVisualHintGrid* grid = VisualHintCreator->FindGrid("pathgrid");
  if (!grid || !VisualHintCreator->GetVisualHintPanel().TryFind("movechar"))
    co_return SkipQuestion("its template is missing or draws no board");
  const std::variant<Puzzle, QString> puzzle = ReadPuzzle(*CurrentQuestion, grid->path);
  if (const auto* fault = std::get_if<QString>(&puzzle)) co_return SkipQuestion(*fault);

  co_await NextFrame();
  picture.Show();
  _infoPanel.ShowSeries(*_rewards);
  // The tutorial button closes a tutorial, and a second close button that does nothing would only confuse.
  if (IsTutorial) _infoPanel.CancelButton().Hide();
  QuestionPanel.Show();
  _progCommandPanel->ShowPuzzle(std::get<Puzzle>(puzzle), Sdk().GetCurrentPlayerLevel(),
                                IsTutorial ? std::optional(CurrentTutorialId) : std::nullopt);
  WorkingScreen().ToggleWorkingScreen(false);
}

Routine BrenzoQuestionsProg::LoadVisualHintTemplate() {
  co_await EndOfFrame();
  *_questionHash = LoadTemplate(CurrentQuestion->operation, CurrentQuestion->VHName);
  if (_questionHash->is_object()) VisualHintCreator->SetupQuestionVisual(*_questionHash, *CurrentQuestion);
}

void BrenzoQuestionsProg::ClearQuestion() {
  _progCommandPanel->ResetQuestionPanel();
  _cancelPanel.Hide();
  WaitForQuestionPanelReset = false;
  BrenzoQuestionsBase::ClearQuestion();
}

// ---- Moving on

Routine BrenzoQuestionsProg::ProgQuestAnswer(bool correct) {
  co_await EndOfFrame();
  _rewards->AnsweredQuestion(correct, true);
}

void BrenzoQuestionsProg::ResetForNextProgQuestion() { _series.Start(MoveOn(Sequel::NextPuzzle)); }

Routine BrenzoQuestionsProg::MoveOn(Sequel sequel) {
  _progCommandPanel->EndPuzzle();
  co_await Seconds(kSecondsBetweenPuzzles);
  if (WaitForQuestionPanelReset) {
    WorkingScreen().ToggleWorkingScreen(true);
    ResetNextQuestion();
  }

  if (sequel == Sequel::HelpTutorial) {
    CurrentTutorialId = QuestionInterface::GetTutorialIdForTutoButton(Sdk().GetCurrentPlayerLevel(), GetSubjectType());
    NowAskQuestion();
  } else if (sequel == Sequel::AfterTutorial) {
    IsTutorial = false;
    _detour.IsAway() ? AskQuestion() : _rewards->GoToNextQuestion();
  } else if (WaitForQuestionPanelReset) {
    AskQuestion();
  } else {
    co_await EndOfFrame();
    _rewards->GoToNextQuestion();
  }

  co_await Seconds(kSecondsBeforeEndButtons);
  _rewards->ToggleEndPanelButtons(true);
}

// ---- The tutorial button

void BrenzoQuestionsProg::ShowToturialForSubtopic() {
  WorkingScreen().ToggleWorkingScreen(true);
  Audio().Play("tutorialbutton");
  _infoPanel.CancelButton().Hide();
  _progCommandPanel->BufferAttempts = _progCommandPanel->Attempts;
  const auto showTutorial = [this] {
    PreviousQuestion = CurrentQuestion;
    WaitForQuestionPanelReset = true;
    _series.Start(MoveOn(Sequel::HelpTutorial));
  };
  _detour.Leave(_series.Guard(showTutorial), [this](const Failure& failure) { AbandonTutorialRequest(failure); });
}

void BrenzoQuestionsProg::AbandonTutorialRequest(const Failure& failure) {
  const auto keepPuzzle = [this, failure] {
    _progCommandPanel->BufferAttempts = 0;
    _infoPanel.ShowSeries(*_rewards);
    ShowFailNotice(failure);
  };
  if (!_detour.IsAway()) return keepPuzzle();
  _detour.Return(keepPuzzle, [keepPuzzle](const Failure&) { keepPuzzle(); });
}

// When this fails the child is still away, and so the next series' first ask comes here again.
void BrenzoQuestionsProg::ReturnFromTutorialAndAsk() {
  WorkingScreen().ToggleWorkingScreen(true);
  const auto ask = [this] {
    // Shows the backdrop, which a series that begins here still lacks.
    Find<Node>("Backdrop").Show();
    SetNextQuestion(std::exchange(PreviousQuestion, nullptr));
    NextQuestion() ? NowAskQuestion() : AskQuestion();
  };
  _detour.Return(_series.Guard(ask), [this](const Failure& failure) {
    LeaveSeries(QString("Returning from the tutorial failed with status %1.").arg(failure.status));
  });
}

// ---- Leaving

void BrenzoQuestionsProg::CancelQuestion() {
  if (IsTutorial || !CurrentQuestion) return;
  BrenzoRewardSystem::SendEvent(EventName::QuestionCancel_Clk, *CurrentQuestion);
  Audio().Play("buttonclick");
  Audio().StopVoiceOverSound(CurrentQuestion->audio);
  if (_rewards->IsFixedRewardQuestions()) return _rewards->GiveUp();
  _cancelPanel.IsVisible() ? _cancelPanel.Hide() : _cancelPanel.Open(*_rewards);
}

void BrenzoQuestionsProg::CloseCancelPanelWithoutEvent() {
  _cancelPanel.Hide();
  LearningUI().Toggle(false);
}

void BrenzoQuestionsProg::CloseCancelPanel() {
  CloseCancelPanelWithoutEvent();
  if (CurrentQuestion) BrenzoRewardSystem::SendEvent(EventName::CloseRevivePanelBtn_Clk, *CurrentQuestion);
}

}  // namespace brenzo
