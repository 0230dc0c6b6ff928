/*
 * Lets the child answer on a number line and, after a mistake, walks the slider to the right
 * number. Dragging and walking both pass through ValueChange, which keeps the value, the
 * highlighted number and the question's text in step. Check locks the panel and must come before
 * Reveal, or the walk would enable the confirm button.
 */
#include "app/questions/math/inputs/BrenzoQuestionSlider.h"

#include <algorithm>
#include <cmath>

#include "app/services/audio/BrenzoAudioManager.h"

namespace brenzo {
namespace {

constexpr double kSecondsBeforeWalk = 0.5;
constexpr double kSecondsPerStep = 0.05;

}  // namespace

BrenzoQuestionSlider::BrenzoQuestionSlider(const Node& panel, std::pair<int, int> range, float rightNumber)
    : AnswerInput(panel), _range(range), _rightNumber(rightNumber), _value(range.first) {
  // Done before the listener is attached, so that setting the start value is not taken for an
  // answer.
  SetupNumbers(range.first, range.second);
  _panel.Set("locked", false);
  _slider.OnChanged(this, [this](double value) {
    // The first change is silent; the later ones play the sound.
    if (std::exchange(_barSliderSound, true)) Audio().Play("bar");
    ValueChange(static_cast<int>(std::floor(value)));
  });
  // The first number is an answer too, though picking it moves nothing.
  _slider.OnDragBegin(this, [this] { ValueChange(_value); });
}

void BrenzoQuestionSlider::SetupNumbers(int min, int max) {
  // Emptying the row first takes the last question's marks off it.
  _numbers.Set("count", 0);
  _numbers.Set("first", min);
  _numbers.Set("count", max - min + 1);
  _numbers.Set("selected", min);
  _slider.SetRange(min, max);
  _slider.SetValue(min);
}

void BrenzoQuestionSlider::ValueChange(int value) {
  _value = value;
  _numbers.Set("selected", value);
  Confirm.SetInteractable(!_checked);
  Changed.Raise(QString::number(value));
}

void BrenzoQuestionSlider::Mark(bool right) const {
  _numbers.Find(QString::number(_value)).Set("verdict", Verdict(right));
}

bool BrenzoQuestionSlider::Check() {
  _checked = true;
  _panel.Set("locked", true);
  const bool right = static_cast<float>(_value) == _rightNumber;
  Mark(right);
  return right;
}

Routine BrenzoQuestionSlider::Reveal() {
  ShowNext();
  co_await Seconds(kSecondsBeforeWalk);
  // Clamping and rounding give the walk a whole number it can reach: in a range of 0 to 10, 12
  // ends at 10 and 2.5 at 3.
  const int target = static_cast<int>(std::round(std::clamp<double>(_rightNumber, _range.first, _range.second)));
  while (_value != target) {
    // The slider's change listener updates _value, which is what ends the loop.
    _slider.SetValue(_value + (_value < target ? 1 : -1));
    co_await Seconds(kSecondsPerStep);
  }
  // An approximate target gets no mark, as it is not the right answer.
  if (static_cast<float>(target) == _rightNumber) Mark(true);
}

}  // namespace brenzo
