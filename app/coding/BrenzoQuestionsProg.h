#pragma once

#include "app/coding/SubtopicDetour.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/questions/rewards/SeriesPanels.h"

namespace brenzo {

class BrenzoProgrammingCommandPanel;
class BrenzoRewardSystemProg;

// The question controller of coding. It fetches the puzzles, hands them to the board and passes the board's results to
// the reward controller.
class BrenzoQuestionsProg : public BrenzoQuestionsBase {
 public:
  explicit BrenzoQuestionsProg(const Node& parent);

  SubjectType GetSubjectType() const override { return SubjectType::Programming; }
  // A prefetched puzzle counts as asked, but must still be shown: a tutorial is the only one of its set.
  bool CheckForSubtopic() const override { return !NextQuestion() && BrenzoQuestionsBase::CheckForSubtopic(); }
  void UpdateSubtopic() override;
  void AskQuestion() override;
  void AskProgQuestion() { AskQuestion(); }
  void NowAskQuestion();

  void AnsweredProgrammingQuestion(bool correct) { SendSolution(correct); }
  // Clears the picture and moves on, with one ask.
  void ResetForNextProgQuestion();

  // The info panel's cancel button: gives up a shop series, and otherwise opens or shuts the cancel panel.
  void CancelQuestion();
  // These two give the screen back to the host game.
  void CloseCancelPanel();
  void CloseCancelPanelWithoutEvent();

 private:
  // Why the panel is being reset.
  enum class Sequel { NextPuzzle, HelpTutorial, AfterTutorial };

  void OnCreate() override;
  Routine ShowQuestion(bool showLoadScreen) override;
  Routine LoadVisualHintTemplate() override;
  void ClearQuestion() override;
  void AskFromNewSubtopic() override { NowAskQuestion(); }

  void RefreshLevelAndAsk();
  Routine ProgQuestAnswer(bool correct);
  Routine MoveOn(Sequel sequel);
  void ChangeCanvasMatch() const;

  void ShowToturialForSubtopic();
  void AbandonTutorialRequest(const Failure& failure);
  void ReturnFromTutorialAndAsk();

  BrenzoProgrammingCommandPanel* _progCommandPanel = nullptr;
  BrenzoRewardSystemProg* _rewards = nullptr;
  InfoPanel _infoPanel = QuestionPanel.Find<InfoPanel>("InfoPanel");
  CancelPanel _cancelPanel = Find<CancelPanel>("CancelPanel");
  SubtopicDetour _detour;
  bool _levelIsStale = false;
};

}  // namespace brenzo
