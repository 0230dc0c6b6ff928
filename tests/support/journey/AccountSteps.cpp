/*
 * Goes through the gate, sign-in and onboarding pages by object path. The steps keep no state, so
 * each needs its page to be the one on show or about to appear; Tap, Type and Drag do the waiting.
 */
#include "tests/support/journey/AccountSteps.h"

namespace brenzo {

void PassGate(Driver& ui) {
  // From near the left edge to the right edge, at half height.
  ui.Drag("ParentCheckPanel/Slider", {{0.05, 0.5}, {1, 0.5}});
  ui.WaitUntilGone("ParentCheckPanel");
}

void OpenSignIn(Driver& ui) { ui.Tap("GetStarted/LoginLink"); }

void LogIn(Driver& ui, const QString& email, const QString& password) {
  ui.Type("SigninScreen/EmailField", email);
  ui.Type("SigninScreen/PasswordField", password);
  // The key names no object, so it has to come straight after typing in the password field.
  ui.PressKey(Qt::Key_Return);
}

void ChooseInOnboarding(Driver& ui, int grade, const QString& subject) {
  ui.Tap("GetStarted/ContinueButton");
  ui.Tap("Grade" + QString::number(grade));
  ui.Tap("PickGrade/ContinueButton");
  ui.Tap("Interest101");
  ui.Tap("Interest/ContinueButton");
  ui.Tap("Subject-" + subject);
  ui.Tap("Subjects/ContinueButton");
}

void RegisterInOnboarding(Driver& ui, const QString& email) {
  ui.Type("SignUpEmail/EmailField", email);
  ui.Tap("SignUpEmail/TermsToggle");
  ui.Tap("TermsYesButton");
  ui.Tap("SignUpEmail/ContinueButton");
}

}  // namespace brenzo
