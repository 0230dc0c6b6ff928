/*
 * Drives the home screen's mascots through a simulated scene and checks which state each request
 * leaves behind. A test picks a figure by index, sets a state, lets simulated time pass and reads
 * the state back. The waits are taken from the clips' own lengths, so they follow a clip that gets
 * longer or shorter.
 */
#include "app/home/mascots/Mascots.h"
#include "app/services/attribution/BrenzoVantor.h"
#include "engine/scene/Layers.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using enum MascotAnimation;

class MascotTest : public SceneTest {
 protected:
  MascotAnimation State() const { return mascots->CurrentSelectedMascot()->CurrentState(); }
  // The extra tenth of a second carries the wait past the clip's end, so the state read next is
  // the one that follows it.
  void WaitOut(MascotAnimation state) { ui.Wait(MascotClip::Named(ClipNameOf(state))->seconds + 0.1); }

  Mascots* mascots = Create<Mascots>(LayerNode(Layer::MenuPanels));
};

TEST_F(MascotTest, EveryStateHasAClipThatEndsInIdling) {
  mascots->SetMascot(0);
  for (int value = 1; value <= static_cast<int>(well_done2); ++value) {
    const auto state = static_cast<MascotAnimation>(value);
    SCOPED_TRACE(ClipNameOf(state).toStdString());
    mascots->SetCharecterState(state);
    ui.Wait(0.5);
    EXPECT_EQ(State(), state);
    WaitOut(state);
    EXPECT_EQ(State(), Idle);
  }
}

TEST_F(MascotTest, OnlyAnIdlingMascotIsStartledByATap) {
  Vantor();
  mascots->SetMascot(1);
  mascots->SetCharecterState(Dance);
  ui.Tap("MascotButton");
  EXPECT_EQ(State(), Dance);

  WaitOut(Dance);
  ui.Tap("MascotButton");
  EXPECT_EQ(State(), Startled);
  EXPECT_EQ(device.EventNames().count("HomeScreen_tap_mascot"), 1);
}

TEST_F(MascotTest, AStateThatCutsALeverShortHoldsItsPoseUntilALeverCompletes) {
  mascots->SetMascot(2);
  mascots->SetCharecterState(Lever_push);
  // Explaining interrupts the push before its clip ends. That is why it is still current after its
  // own full length, where an uninterrupted run would be back in Idle.
  mascots->SetCharecterState(Explaining);
  WaitOut(Explaining);
  EXPECT_EQ(State(), Explaining);

  mascots->SetCharecterState(Lever_pull);
  WaitOut(Lever_pull);
  EXPECT_EQ(State(), Idle);
}

TEST_F(MascotTest, AnUnknownIndexHidesAllAndKeepsTheChoice) {
  mascots->SetCharecterState(Dance);
  mascots->SetMascot(1);
  mascots->SetMascot(5);
  EXPECT_FALSE(ui.IsShowing("Mascot"));
  EXPECT_EQ(mascots->GetCurrentMascotIndex(), 1);
}

TEST_F(MascotTest, ThePosesCanBeLookedAt) {
  mascots->Destroy();
  const std::array states{Dance,     Explaining, idle_toe_tapping,   Lever_pull,          Lever_push,      Startled,
                          well_done, Idle,       Pointing_left_Anim, Pointing_right_Anim, Pointing_up_Anim};
  for (int i = 0; i < std::ssize(states); ++i) {
    const Node cell = Node::Load("tests/app/home/Box.qml", LayerNode(Layer::MenuPanels));
    // Three columns centred on zero: i = 10 gives column 1 - 1 = 0 and, by integer division, row
    // 3, so x is 0 and y is 400 - 780 = -380.
    cell.SetPosition({(i % 3 - 1) * 340.0, 400 - i / 3 * 260.0});
    auto* figure = Create<MascotFigure>(cell, i % MascotFigure::kCharacterCount);
    const QString clip = ClipNameOf(states[i]);
    figure->SetAnimation(clip, false, MascotClip::Named(clip)->seconds / 10);
    EXPECT_EQ(figure->CurrentAnimation(), clip);
  }
  ui.Wait(2);
  KeepShot(ui, "home-mascot-poses");
}

}  // namespace
}  // namespace brenzo
