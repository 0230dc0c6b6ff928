/*
 * An answer input that the child builds up from on-screen keys, up to a character limit.
 */
#pragma once

#include "app/questions/math/inputs/AnswerInput.h"

namespace brenzo {

// A box that the child fills from a number pad.
class NumberPadInput : public AnswerInput {
 public:
  NumberPadInput(const Node& panel, float rightNumber, int characterLimit);

  bool Check() override;
  Routine Reveal() override;

 private:
  void GetIndexValue(const QString& key);
  void ShowAnswer(const QString& text);

  Label _field = _panel.Find<Label>("InputField");
  // Members initialise in the order they are declared, so _pad must stay above _deleteKey, and
  // that above _keys.
  Node _pad = _panel.Find("IndexPanel");
  Button _deleteKey = _pad.Find<Button>("DeleteButton");
  std::vector<Button> _keys{_deleteKey};
  float _rightNumber;
  int _characterLimit;
  QString _typed;
};

}  // namespace brenzo
