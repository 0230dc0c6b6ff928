/*
 * Runs the screen before a series of questions, and the completion panel after it. Showing the
 * screen moves the shared mascot into its holder, and starting it runs a routine that waits and
 * then pops the banners up one after another. The mascot is borrowed from Mascots, which may not
 * exist, so each use tests for it first.
 */
#include "app/questions/intro/IntroScreens.h"

#include "app/home/mascots/Mascots.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace brenzo {
namespace {

// Where the arc begins for one to five banners, so that they are centred over the mascot.
constexpr int kStartAngles[] = {270, 247, 225, 202, 180};
constexpr int kMascotCount = 3;
constexpr double kSecondsBeforeBanners = 3.8;
constexpr double kBeat = 0.1;
// A banner's pop.
constexpr double kOvershoot = 1.9;
constexpr double kRebound = 1.2;
constexpr double kRest = 1.5;

void SetMascotState(MascotAnimation state) {
  if (auto* mascots = Mascots::Instance()) mascots->SetCharecterState(state);
}

}  // namespace

IntroScreen::IntroScreen(const Node& parent, bool mascotCheers)
    : Component("app/questions/intro/IntroScreen.qml", parent), _mascotCheers(mascotCheers) {}

void IntroScreen::OnShown() {
  auto* mascots = Mascots::Instance();
  if (!mascots) return;
  mascots->Root().SetParent(Find<Node>("Mascotsholder"));
  mascots->SetMascot(Random::Range(0, kMascotCount));
}

Routine IntroScreen::ShowBanners() {
  co_await Seconds(kSecondsBeforeBanners);
  // The count is read after the wait, so whoever creates the screen can still set it until then.
  if (numberOfQuestions <= 0) co_return;
  // Kept apart because the field is overwritten with 1 for a single banner: 8 questions show one
  // banner reading 8, while 3 show banners reading 1, 2 and 3.
  const int total = numberOfQuestions;
  const bool single = total > std::ssize(kStartAngles);
  if (single) numberOfQuestions = 1;
  Log::Info(QString("Show %1 star").arg(numberOfQuestions));
  // The count is between 1 and 5 here, which keeps the index inside the table: 3 banners begin at
  // 225.
  _countBanners.Set("startAngle", kStartAngles[numberOfQuestions - 1]);

  for (int index = 0; index < numberOfQuestions; ++index) {
    const Node banner = _countBanners.Find(QString("Banner%1").arg(index));
    banner.Find<Label>("Text").SetText(QString::number(single ? total : index + 1));
    banner.Show();
    if (_mascotCheers) SetMascotState(MascotAnimation::well_done);
    co_await Seconds(kBeat);
    co_await banner.ScaleTo(kOvershoot, 2 * kBeat);
    co_await banner.ScaleTo(kRebound, kBeat);
    // Started without being awaited, so the next banner begins while this one settles.
    Start(banner.ScaleTo(kRest, 2 * kBeat));
    banner.Find("Sparkle").Show();
  }
}

Routine IntroScreen::QuestionsComplete() {
  Find<Node>("Question_Complete_Panel").Show();
  if (auto* mascots = Mascots::Instance())
    mascots->Root().SetParent(Find<Node>("Question_Complete_Panel_Charecterholder"));
  co_await Seconds(kBeat);
  SetMascotState(MascotAnimation::Dance);
}

}  // namespace brenzo
