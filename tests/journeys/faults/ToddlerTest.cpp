#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "engine/core/Random.h"
#include "tests/journeys/faults/CoinLedger.h"
#include "tests/journeys/faults/FaultJourney.h"
#include "tests/journeys/faults/Toddler.h"
#include "tests/support/journey/AccountSteps.h"
#include "tests/support/journey/CodingSteps.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/MathSteps.h"
#include "tests/support/journey/TracingSteps.h"

namespace brenzo {
namespace {

constexpr int kDefaultTaps = 400;
// The game has no way back to the home screen, so the app is started again after so many taps.
constexpr int kTapsInASitting = 250;
// Videos play in real time, so they are there in few sittings.
constexpr int kSittingsForAVideo = 10;
constexpr double kHelpShare = 0.25;
// The chance, at each move, that the network begins to lag.
constexpr double kLagShare = 0.04;
constexpr double kMishapShare = 0.02;
constexpr double kLongestLagSeconds = 2;
constexpr double kLongestOverlaySeconds = 10;

struct Sitter {
  const char* name;
  // None: the app is new on the device.
  const char* subject;
  // A parent opens the gate, and so lets the child at the account.
  bool passesGate = false;
};

void PrintTo(const Sitter& sitter, std::ostream* out) { *out << sitter.name; }

class RandomTaps : public FaultJourney, public testing::WithParamInterface<Sitter> {
 protected:
  void Sit(int sitting, int untilTaps) {
    const Sitter& sitter = GetParam();
    _email = QString("parent%1@example.com").arg(sitting);
    Heal();
    if (sitting % kSittingsForAVideo != kSittingsForAVideo - 1) server.Fail("/files/videos/*", 404);
    server.SetConfig("CompulsoryFrequency", 1);
    if (sitter.passesGate && sitting % 2 == 0) Wipe();
    if (sitter.subject && (sitting == 0 || sitter.passesGate)) SignInFamily();
    Launch();
    Random::Seed(_seed + sitting);
    _overlaySince = 0;
    _ledger.Open();
    if (sitter.subject) {
      ReachHome(ui);
      if (sitter.passesGate) ui.Tap("ParentsButton");
      if (!sitter.passesGate && sitting % 2 == 0) EnterGame();
    }
    _toddler.Forget();
    ui.afterFrame = [this] { Watch(); };
    while (_toddler.Taps() < untilTaps && !HasFailure()) {
      if (!_lagEnd && _toddler.Chance(kLagShare)) BeginLag();
      if (_toddler.Chance(kMishapShare)) CauseMishap();
      if (_toddler.Chance(kHelpShare)) Help();
      _toddler.Play();
      // Signing out empties the purse.
      if (!sitter.passesGate) _ledger.Check();
      for (const QString& fault : log.TakeFaults()) ADD_FAILURE() << fault.toStdString();
    }
    ui.afterFrame = {};
    EndLag();
  }

  const int _seed = Option("BRENZO_SEED", 1);
  Toddler _toddler{ui, static_cast<unsigned>(_seed)};
  CoinLedger _ledger;

 private:
  void SignInFamily() {
    const std::string subject = GetParam().subject;
    const int grade = subject == "preschool" ? 100 : _seed % 6;
    Wipe();
    SignIn({.email = _email.toStdString(),
            .children = {{.subject = subject, .grade = grade, .level = 1 + (_seed - 1) % 3}}});
  }

  // An older child steps in with what a toddler would hardly ever hit upon.
  void Help() {
    const auto canTap = [this](const char* path) { return !ui.Obstacle(path); };
    if (_lagEnd) return;
    try {
      if (GetParam().passesGate && canTap("ParentCheckPanel/Slider")) {
        _toddler.Note("help at the gate");
        ui.Drag("ParentCheckPanel/Slider", {{0.05, 0.5}, {1, 0.5}});
      } else if (canTap("SignUpEmail/EmailField")) {
        _toddler.Note("help with the address");
        RegisterInOnboarding(ui, _email);
      } else if (canTap("NicknameField") || canTap("AvatarSelection/NameField")) {
        _toddler.Note("help with the name");
        ui.Type(canTap("NicknameField") ? "NicknameField" : "AvatarSelection/NameField", "Leo");
      } else if (canTap("MainMenu/LettersButton")) {
        _toddler.Note("help with a letter");
        OpenShape(ui, "L");
        TraceShape(ui, "L");
      } else if (canTap("CommandPanel/PlayButton") && ui.IsShowing("movechar")) {
        _toddler.Note("help with the puzzle");
        HelpWithPuzzle();
      } else if (canTap("MathQuestions/ConfirmButton") || canTap("MathQuestions/DoneButton")) {
        _toddler.Note("help with the question");
        EnterAnswer(ui, true);
        ui.Tap(ConfirmButton(ui));
      }
    } catch (const DriverError&) {
      // What the toddler had set going got in the way.
    }
  }

  void HelpWithPuzzle() {
    if (BrenzoQuestionsBase::Instance()->IsTutorial) return FollowHand(ui);
    if (!BrenzoQuestionsBase::Instance()->CurrentQuestion) return;
    const ProgramLines program = ShortestProgram();
    ui.Tap("CommandPanel/RefreshButton");
    EnterProgram(ui, program);
    ui.Tap("CommandPanel/PlayButton");
  }

  // The clock waits for requests, so without this no tap would ever fall between a request and its reply.
  void BeginLag() {
    _toddler.Note("the network lags");
    server.Delay("/apis/*");
    _lagEnd = MainLoop().Now() + kLongestLagSeconds;
  }

  void CauseMishap() {
    // Signing out runs start-up again, where a failure is told and then ends the run.
    if (GetParam().passesGate || _toddler.Chance(0.5)) {
      _toddler.Note("the token expires");
      server.ExpireAccessTokens();
    } else {
      _toddler.Note("the next request fails");
      server.Fail("/apis/*", 500, backend::kOnce);
    }
  }

  void EndLag() {
    server.Release("/apis/*");
    _lagEnd.reset();
  }

  void Watch() {
    const double now = MainLoop().Now();
    if (_lagEnd && now > *_lagEnd) EndLag();
    const auto* overlay = BrenzoWorkingScreen::Instance();
    // A pop-up above it is waiting for the user.
    if (!overlay || !overlay->GetToggleStatus() || ui.IsShowing("PopUp")) _overlaySince = now;
    if (now - _overlaySince > kLongestOverlaySeconds) throw std::runtime_error("the busy overlay stays");
  }

  QString _email;
  std::optional<double> _lagEnd;
  double _overlaySince = 0;
};

INSTANTIATE_TEST_SUITE_P(FaultJourney, RandomTaps,
                         testing::Values(Sitter{"Math", "math"}, Sitter{"Coding", "prog"},
                                         Sitter{"Preschool", "preschool"}, Sitter{"Parents", "math", true},
                                         Sitter{"FirstRun", nullptr, true}),
                         testing::PrintToStringParamName());

TEST_P(RandomTaps, BreakNothing) {
  const int taps = Option("BRENZO_TAPS", kDefaultTaps);
  try {
    for (int sitting = 0; _toddler.Taps() < taps && !HasFailure(); ++sitting)
      Sit(sitting, std::min(taps, _toddler.Taps() + kTapsInASitting));
  } catch (const std::runtime_error& error) {
    ADD_FAILURE() << error.what();
  }
  ui.afterFrame = {};
  std::cout << "Seed " << _seed << ": " << _toddler.Taps() << " taps, " << _ledger.Payments() << " rewards\n";
  if (!HasFailure()) return;
  std::cout << _toddler.Trail().toStdString() << "\nOn screen: " << ui.ScreenTexts().toStdString() << '\n';
  KeepShot(ui, QString("faults-%1-%2").arg(GetParam().name).arg(_seed));
}

}  // namespace
}  // namespace brenzo
