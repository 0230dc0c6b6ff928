/*
 * Holds the errands as a table of small scripts that drive the app through its screens, and
 * prepares a family for each. MoveIn() wipes the device and sets up the account; the caller then
 * launches the app, runs the approach if there is one, and then the errand itself. Scripts report
 * trouble by letting a DriverError through, so callers have to be ready for one at any step.
 */
#include "tests/journeys/faults/Errands.h"

#include "tests/support/journey/AccountSteps.h"
#include "tests/support/journey/CodingSteps.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/MathSteps.h"
#include "tests/support/journey/TracingSteps.h"

namespace brenzo {
namespace {

// The button may be there while the overlay still covers it, or may lie outside the visible part
// of a list, so both are dealt with before the tap.
void Press(Driver& ui, const QString& path) {
  ui.WaitFor(path);
  ui.WaitUntilGone("WorkingScreen");
  ui.ScrollTo(path);
  ui.Tap(path);
}

void GoHome(const Household& home) { ReachHome(home.ui); }

void GoToSignIn(const Household& home) { OpenSignIn(home.ui); }

void GoToParents(const Household& home) {
  ReachHome(home.ui);
  home.ui.Tap("ParentsButton");
  PassGate(home.ui);
  home.ui.WaitUntilTappable("ParentScreen/BackButton");
}

void Onboard(const Household& home) {
  ChooseInOnboarding(home.ui, 1, "math");
  RegisterInOnboarding(home.ui, home.email);
  EnterFirstPlayer(home.ui, kChild);
  ReachHome(home.ui);
}

void LogInWithPassword(const Household& home) {
  LogIn(home.ui, home.email, kPassword);
  ReachHome(home.ui);
}

void LogInWithCode(const Household& home) {
  home.ui.Tap("CodeButton");
  home.ui.Type("CodeEmailScreen/EmailField", home.email);
  home.ui.Tap("CodeEmailScreen/ContinueButton");
  home.ui.WaitUntilTappable("CodeField");
  // Calling back() on an empty outbox would be undefined, so a code that was never sent is turned
  // into an error that callers already handle. The newest message is the one that counts, since
  // the outbox may hold earlier codes.
  if (home.server.Outbox().empty()) throw DriverError("no code has come");
  home.ui.Type("CodeField", QString::fromStdString(home.server.Outbox().back().code));
  home.ui.Tap("CodeScreen/ContinueButton");
  ReachHome(home.ui);
}

// The wrong answers lead on to another subtopic.
void DoSums(const Household& home) {
  home.ui.Tap("HomePanel/LearningButton");
  for (const bool right : {false, false, true}) AnswerQuestion(home.ui, right);
  home.ui.Tap("EndPanel/YesButton");
  ReachHome(home.ui);
}

void DoPuzzle(const Household& home) {
  home.ui.Tap("HomePanel/LearningButton");
  SolvePuzzle(home.ui);
  home.ui.Tap("ProgEndPanel/YesButton");
  ReachHome(home.ui);
}

void TraceLetter(const Household& home) {
  home.ui.Tap("HomePanel/LearningButton");
  TraceOnce(home.ui);
  ReachHome(home.ui);
}

void BrowseVideos(const Household& home) {
  home.ui.Tap("VideoButton");
  home.ui.Tap("VideosList/BackButton");
  ReachHome(home.ui);
}

void ChangeTopic(const Household& home) {
  Press(home.ui, "ChangeTopicButton");
  home.ui.Tap("MathTab");
  home.ui.Tap("Topic2");
  home.ui.Tap("UpdateButton");
  home.ui.Tap("ParentScreen/BackButton");
  ReachHome(home.ui);
}

// Ends in the parents' area, where GoToParents() has left the app, and not on the home screen like
// most of the others.
void AddChild(const Household& home) {
  Press(home.ui, "ChangePlayerButton");
  home.ui.Tap("PickPlayerPanel/AddButton");
  home.ui.Type("NicknameField", "Leo");
  home.ui.Tap("CreatePlayerButton");
  home.ui.WaitUntilTappable("ParentScreen/BackButton");
}

void EditChild(const Household& home) {
  home.ui.Tap("EditPlayerButton");
  home.ui.Tap("Avatar/NextButton");
  home.ui.Tap("CreatePlayerButton");
  ReachHome(home.ui);
}

// The tokens expire here and not in the approach, so that the requests that renew them belong to
// the errand and get faults of their own.
void ReadStatisticsWithAnOldToken(const Household& home) {
  home.server.ExpireAccessTokens();
  GoToParents(home);
}

}  // namespace

// What an entry leaves out falls back on the defaults in Errand: signed in, with the subject
// "math". An entry without an approach has the launch as part of its run. The fields must be given
// in the order in which Errand declares them.
std::vector<Errand> Errands() {
  using enum Errand::Account;
  return {{.name = "Onboarding", .account = None, .run = Onboard},
          {.name = "Password", .account = SignedOut, .approach = GoToSignIn, .run = LogInWithPassword},
          {.name = "Code", .account = SignedOut, .approach = GoToSignIn, .run = LogInWithCode},
          {.name = "StartUp", .run = GoHome},
          {.name = "Math", .approach = GoHome, .run = DoSums},
          {.name = "Coding", .subject = "prog", .approach = GoHome, .run = DoPuzzle},
          {.name = "Preschool", .subject = "preschool", .approach = GoHome, .run = TraceLetter},
          {.name = "Videos", .approach = GoHome, .run = BrowseVideos},
          {.name = "Renewal", .approach = GoHome, .run = ReadStatisticsWithAnOldToken},
          {.name = "Topic", .subject = "prog", .approach = GoToParents, .run = ChangeTopic},
          {.name = "NewChild", .approach = GoToParents, .run = AddChild},
          {.name = "EditChild", .approach = GoHome, .run = EditChild}};
}

Household ErrandJourney::MoveIn(const Errand& errand) {
  Wipe();
  server.SetConfig("NumConsWrongAns", 0);
  // The counter gives each family an address of its own. The backend isn't emptied between
  // errands, so a repeated address would meet the account of an earlier run.
  const QString email = QString("parent%1@example.com").arg(++_households);
  const backend::FamilySeed seed{.email = email.toStdString(),
                                 .password = kPassword,
                                 .children = {{.nickname = kChild, .subject = errand.subject}}};
  // SignIn() leaves an account on the device, while SeedFamily() only makes it known to the
  // backend. With Account::None neither happens, and the address stays free for the errand to
  // register.
  if (errand.account == Errand::Account::SignedIn) SignIn(seed);
  if (errand.account == Errand::Account::SignedOut) server.SeedFamily(seed);
  return {ui, server, email};
}

}  // namespace brenzo
