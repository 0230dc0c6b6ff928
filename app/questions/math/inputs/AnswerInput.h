#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Controls.h"

namespace brenzo {

// One way of answering, for the length of one question: it shows its controls when it is made, and hides them and
// ends all that it began when it is destroyed.
class AnswerInput : public Owner {
 public:
  ~AnswerInput() override { _panel.Hide(); }

  // Stops taking input, marks the answer that was given and tells whether it is right.
  virtual bool Check() = 0;
  // After a wrong answer: shows the right one, and puts a greyed Next in the confirm button's place.
  virtual Routine Reveal() = 0;

  const Button Confirm;
  const Button Next;
  // The answer so far, as it is to stand in place of the question's "?".
  Event<QString> Changed;

 protected:
  static constexpr double kRevealSeconds = 1;
  // The values of a template's `verdict`.
  static constexpr char kUnmarked[] = "";
  static const char* Verdict(bool right) { return right ? "right" : "wrong"; }

  explicit AnswerInput(const Node& panel, const QString& confirmName = "ConfirmButton")
      : Confirm(panel.Find<Button>(confirmName)), Next(panel.Find<Button>("NextButton")), _panel(panel) {
    Confirm.SetInteractable(false);
    Confirm.Show();
    Next.SetInteractable(false);
    Next.Hide();
    _panel.Show();
  }

  void ShowNext() const {
    Confirm.Hide();
    Next.Show();
  }

  const Node _panel;
};

}  // namespace brenzo
