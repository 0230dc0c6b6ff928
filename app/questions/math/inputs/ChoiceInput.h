#pragma once

#include "app/questions/math/inputs/AnswerInput.h"

namespace brenzo {

struct Question;

// Two or three buttons, of which the child picks one.
class ChoiceInput : public AnswerInput {
 public:
  ChoiceInput(const Node& panel, const Question& question);

  bool Check() override;
  Routine Reveal() override;

 private:
  void MultipleChoiceButtonPressed(int index);

  std::vector<Button> _buttons;
  QStringList _labels;
  int _rightIndex;
  int _chosen = -1;
};

}  // namespace brenzo
