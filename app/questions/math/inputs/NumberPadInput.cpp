/*
 * Builds an answer from key presses and compares it as a number with the right one. Typing,
 * deleting and revealing all go through ShowAnswer, which keeps the stored text, the field and the
 * question's text the same.
 */
#include "app/questions/math/inputs/NumberPadInput.h"

#include "app/services/audio/BrenzoAudioManager.h"
#include "engine/core/NumberText.h"

namespace brenzo {

NumberPadInput::NumberPadInput(const Node& panel, float rightNumber, int characterLimit)
    : AnswerInput(panel), _rightNumber(rightNumber), _characterLimit(characterLimit) {
  for (const QChar character : QString("0123456789.")) {
    const auto key = _pad.Find<Button>(character == '.' ? "DecimalButton" : "Number" + QString(character));
    key.OnClick(this, [this, character] { GetIndexValue(character); });
    _keys.push_back(key);
  }
  _deleteKey.OnClick(this, [this] { GetIndexValue({}); });
  // Undoes what Check and Reveal did to the pad for the previous question.
  for (const Button& key : _keys) key.SetSwitchedOn(true);
  _pad.SetInteractable(true);
  _deleteKey.SetInteractable(false);
  _field.SetText({});
  _field.Set("verdict", kUnmarked);
}

// The delete key has no character.
void NumberPadInput::GetIndexValue(const QString& key) {
  Audio().Play("textbox");
  // Characters past the limit are dropped: with a limit of 4, a 5 after "1234" changes nothing.
  ShowAnswer(key.isEmpty() ? _typed.left(_typed.size() - 1) : (_typed + key).left(_characterLimit));
  Confirm.SetInteractable(!_typed.isEmpty());
  _deleteKey.SetInteractable(!_typed.isEmpty());
}

void NumberPadInput::ShowAnswer(const QString& text) {
  _typed = text;
  _field.SetText(text);
  Changed.Raise(text);
}

bool NumberPadInput::Check() {
  for (const Button& key : _keys) key.SetSwitchedOn(false);
  // Compared as numbers, so "5.0" is as good as "5".
  const bool right = ParseFloat(_typed).value_or(0) == _rightNumber;
  _field.Set("verdict", Verdict(right));
  return right;
}

Routine NumberPadInput::Reveal() {
  ShowNext();
  _pad.SetInteractable(false);
  co_await Seconds(kRevealSeconds);
  // Bypasses the character limit, so the right number is shown in full.
  ShowAnswer(FormatFloat(_rightNumber));
  _field.Set("verdict", Verdict(true));
}

}  // namespace brenzo
