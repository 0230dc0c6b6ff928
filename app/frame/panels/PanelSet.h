#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "sdk/core/Enumerations.h"
#include "sdk/manager/Callbacks.h"

namespace brenzo {

// The frame's live panels: onboarding, registration, the main menu and the question panel of one subject.
class PanelSet : public Owner {
 public:
  // The background that hides the host game while nobody is signed in.
  void SetBackgroundVisible(bool visible);
  // Makes the onboarding's pages, hidden, unless they exist.
  void LoadOnboardingPanels();

  void LoadDefaultRegistrationPanels();
  void LoadRegistrationPanels(bool hideInitScreen, Action onLoginUser, Action onRegisterNewUser, Action onUpdateUser);
  void UnloadRegistrationPanels() { _registration.Destroy(); }
  // Leaves the onboarding for the sign-in screen.
  void ShowLogin();

  // Makes the main menu unless it exists, and removes the registration panels.
  void LoadMainMenuPanels();
  void LoadMainMenuShowCreatePlayer(Action loginWithNewPlayer, Action finishedDownloadingSubtopics);
  void LoadMainMenuShowPickPlayer(bool cameFromMathlab, Action loginWithNewPlayer, Action finishedDownloadingSubtopics);
  void LoadMainMenuShowMathlab();
  // The main menu's screen of that kind, made on first use so that a family pays for no screen it never opens. Null
  // while there is no main menu. Those that only ask whether a screen is showing can take its Instance() instead.
  template <class Screen>
  Screen* MenuScreen();
  // In front of the main menu's other screens.
  static void BringToFrontOfMenu(const Node& screen) { screen.Parent().BringToFront(); }

  // Keeps a panel that serves that subject already. A new one is made at the end of the frame.
  void LoadQuestionsPanel(SubjectType type);
  void DestroyandLoadQuestionsPanel(SubjectType type);
  void DestroyQuestionsPanel();

  // Asks whether a second child is really to have the same name.
  void ShowSameNameQuestion();
  void SameNameYes();
  void SameNameNo();

  // The same-name question was answered with yes. The profile editor clears it.
  bool AllowSameName = false;
  // Set by a reset: the onboarding opens on the log-in screen.
  bool haveNotUpdatedTokens = false;

 protected:
  void DestroySignedInPanels();

 private:
  bool HasMainMenu() const { return _mainMenu && !_mainMenu.IsBeingDestroyed(); }
  void CreateQuestionPanel(SubjectType type);

  Node _background;
  Node _registration;
  Node _mainMenu;
  std::vector<Node> _screenPlaces;
  Node _questions;
  Node _sameNameQuestion;
  RoutineHandle _creatingQuestions;
};

}  // namespace brenzo
