/*
 * Fills two or three buttons with the question's options and lets the child change the pick until
 * it is confirmed. The pick is kept as an index that serves buttons and labels alike. Confirm
 * opens with the first pick, which Check and Reveal rely on, since both use the index without
 * testing it.
 */
#include "app/questions/math/inputs/ChoiceInput.h"

#include "app/questions/math/MathRules.h"
#include "app/questions/sprite-text/BrenzoSpriteManager.h"
#include "app/questions/sprite-text/SpriteLabel.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "sdk/core/records/Question.h"

namespace brenzo {

// Needs a question that has an answer and two or three options, as MathRules::FaultOf demands.
ChoiceInput::ChoiceInput(const Node& panel, const Question& question)
    : AnswerInput(panel), _rightIndex(question.answer.front()) {
  const int count = static_cast<int>(question.options.size());
  panel.Find("Answers2").SetVisible(count == 2);
  panel.Find("Answers3").SetVisible(count == 3);
  // Here the options are numbers of operators, shown as pictures, and the labels stay empty.
  const bool showsOperators = count == 3 && question.sublevel == 1;

  for (int index = 0; index < count; ++index) {
    // The names count from 1: the first of three buttons is "AnswerButton3_1".
    const auto button = panel.Find<Button>(QString("AnswerButton%1_%2").arg(count).arg(index + 1));
    const QString option =
        BrenzoSpriteManager::FormatQuestionText(question.options[index], question.categoryIdVh, question);
    // The panel outlives this input, so whatever the last question left on its buttons has to be
    // reset.
    button.Find<Picture>("ImageIcon").SetSource(showsOperators ? MathRules::OperatorPicture(option) : "");
    button.Set("picked", false);
    button.Set("verdict", kUnmarked);
    button.SetInteractable(true);
    button.SetSwitchedOn(true);
    button.OnClick(this, [this, index] { MultipleChoiceButtonPressed(index); });
    _buttons.push_back(button);
    _labels.append(showsOperators ? "" : option);
  }

  // The size depends on all the labels, hence a second loop.
  const int fontSize = MathRules::AnswerTextSize(_labels);
  for (int index = 0; index < count; ++index) {
    const auto label = _buttons[index].Find<SpriteLabel>("Text");
    label.SetText(_labels[index]);
    label.SetFontSize(fontSize);
  }
}

void ChoiceInput::MultipleChoiceButtonPressed(int index) {
  // Pressing the picked button again changes nothing and makes no sound.
  if (std::exchange(_chosen, index) == index) return;
  Audio().Play("buttonclick");
  for (const Button& button : _buttons) button.Set("picked", button == _buttons[index]);
  Confirm.SetInteractable(true);
  Changed.Raise(_labels[index]);
}

bool ChoiceInput::Check() {
  for (const Button& button : _buttons) button.SetSwitchedOn(false);
  const bool right = _chosen == _rightIndex;
  _buttons.at(_chosen).Set("verdict", Verdict(right));
  return right;
}

Routine ChoiceInput::Reveal() {
  ShowNext();
  // Greys all but the wrong pick; the right button comes back with its mark after the wait.
  for (const Button& button : _buttons) button.SetInteractable(button == _buttons[_chosen]);
  co_await Seconds(kRevealSeconds);
  _buttons[_rightIndex].SetInteractable(true);
  _buttons[_rightIndex].Set("verdict", Verdict(true));
}

}  // namespace brenzo
