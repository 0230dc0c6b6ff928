#pragma once

#include "app/questions/BrenzoQuestionsBase.h"
#include "app/questions/rewards/SeriesPanels.h"
#include "app/questions/sprite-text/SpriteLabel.h"

namespace brenzo {

class AnswerInput;
class BrenzoRewardSystemMath;

// The math question panel: it presents a question with one of the inputs in inputs/, and records the answer.
class BrenzoQuestionsMath : public BrenzoQuestionsBase {
 public:
  explicit BrenzoQuestionsMath(const Node& parent);
  ~BrenzoQuestionsMath() override;

  SubjectType GetSubjectType() const override { return SubjectType::Math; }
  void PlayQuestionSound();
  void LocalisePanel() const;

 private:
  void OnCreate() override;
  Routine ShowQuestion(bool showLoadScreen) override;
  // Leaves `_input` empty for a question that cannot be answered.
  void SetupQuestion(Question& questionToAnswer) override;
  Routine LoadVisualHintTemplate() override;
  void PrepareTemplate(const Question& question) override;
  Routine Reset() override;
  void ClearQuestion() override;

  void ShowTexts(const Question& question);
  void ShowClockHand(const SpriteLabel& label, const QString& key, const Question& question) const;
  void FindQuestionMark(const Question& question);
  std::unique_ptr<AnswerInput> MakeInput(const Question& question) const;
  std::unique_ptr<AnswerInput> MakeGridInput(Question& question) const;
  void KeepChosenMirrorLine(const Question& question) const;

  void AnswerQuestionAlternative();
  Routine RevealRightAnswer();
  void AlternativeNext();
  void NextSubquestion(bool correct);
  Routine StandaloneAnimation(bool correct);
  void DoneButtonPressedAnimation(bool correct);
  void CancelButtonPressed();

  BrenzoRewardSystemMath* _rewards = nullptr;
  InfoPanel _infoPanel = QuestionPanel.Find<InfoPanel>("InfoPanel");
  CancelPanel _cancelPanel = Find<CancelPanel>("CancelPanel");
  SpriteLabel _questionText = QuestionPanel.Find<SpriteLabel>("QuestionText");
  SpriteLabel _qtext = QuestionPanel.Find<SpriteLabel>("QText");
  Button _soundButton = QuestionPanel.Find<Button>("SoundButton");

  QuestionStyleType _subtopicQuestionStyle = QuestionStyleType::Standalone;
  std::unique_ptr<AnswerInput> _input;
  // The texts as they were first shown.
  QString _shownText;
  QString _shownQText;
  // The answer on screen reached the wrong-answer limit, which has submitted it and will ask the next question.
  bool _reachedLimit = false;
  bool _startCancelTimer = false;
};

}  // namespace brenzo
