#pragma once

#include "tests/support/driver/Driver.h"

namespace brenzo {

// Lets time pass until a math question can be answered.
void ReachQuestion(Driver& ui);
// Waits for a question and enters a right or a wrong answer with whatever input it has, without confirming it.
void EnterAnswer(Driver& ui, bool right);
// The confirm button of the input on screen.
QString ConfirmButton(const Driver& ui);
// Enters and confirms an answer, presses Next after a wrong one, and waits until the question has gone.
void AnswerQuestion(Driver& ui, bool right = true);

}  // namespace brenzo
