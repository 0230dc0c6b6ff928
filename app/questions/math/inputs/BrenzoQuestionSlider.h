#pragma once

#include "app/questions/math/inputs/AnswerInput.h"

namespace brenzo {

// A number line: a slider under a row that has an entry for each whole number of its range.
class BrenzoQuestionSlider : public AnswerInput {
 public:
  BrenzoQuestionSlider(const Node& panel, std::pair<int, int> range, float rightNumber);

  bool Check() override;
  // Walks the slider to the right number, or as near as it can get.
  Routine Reveal() override;

 private:
  void SetupNumbers(int min, int max);
  void ValueChange(int value);
  void Mark(bool right) const;

  Slider _slider = _panel.Find<Slider>("Slider");
  Node _numbers = _panel.Find("NumbersSmall");
  std::pair<int, int> _range;
  float _rightNumber;
  int _value;
  bool _barSliderSound = false;
  bool _checked = false;
};

}  // namespace brenzo
