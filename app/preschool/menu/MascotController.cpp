/*
 * Puts the greeting and the chosen mascot on the preschool main menu, and plays the mascot's clips
 * by state name. A state picks the clip and also whether the banner is unrolled. The end of a
 * banner's clip sets the next state, so bringing a banner out leads to putting it away without a
 * further call.
 */
#include "app/preschool/menu/MascotController.h"

#include "app/home/mascots/Mascots.h"
#include "app/services/BrenzoDynamicJsonKeys.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo::preschool {
namespace {

constexpr char kBannerOut[] = "Banner_out_";

// Each has the clip of its own name.
const QStringList kStates{"Its_Learning_time", "Idle",        "Toe_Tapping",  "Thumbs_Up",    "Celebration_Jump",
                          "Jump_in_beforTask", "Try_again",   "Dance",        "Banner_in_1",  "Banner_in_2",
                          "Banner_in_3",       "Banner_in_4", "Banner_out_1", "Banner_out_2", "Banner_out_3",
                          "Banner_out_4"};

}  // namespace

MascotAnimationController::MascotAnimationController(const Node& parent, int character)
    : MascotFigure(parent, character),
      _banner(Node::Load("app/preschool/menu/MascotBanner.qml", Find("MascotButton"))) {
  CycleCompleted.Subscribe(this, [this] {
    // "Banner_out_3" is followed by "Banner_in_3". Only the last character is carried over, so
    // design numbers must have one digit.
    if (CurrentAnimation().startsWith(kBannerOut)) SetCharecterState("Banner_in_" + CurrentAnimation().right(1));
  });
}

void MascotAnimationController::SetCharecterState(const QString& state) {
  // Keeps the name as it was asked for, even when the clip played is "Idle" because the name is
  // unknown.
  _currentState = state;
  SetAnimation(kStates.contains(state) ? state : "Idle", state == "Dance");

  // Tests the clip and not the request, so an unknown "Banner_out_9" idles with the banner rolled
  // up and its design unchanged.
  const bool bannerIsOut = CurrentAnimation().startsWith(kBannerOut);
  if (bannerIsOut) _banner.Set("design", state.right(1).toInt());
  _banner.Set("unrolled", bannerIsOut);
}

void MascotController::OnStart() {
  Find<Label>("Heading").SetText(Sdk().LocalizeText(BrenzoDynamicJsonKeys::PreSchool_MainMenu_Intro));
  const auto* mascots = Mascots::Instance();
  const int index = mascots ? mascots->GetCurrentMascotIndex() : -1;
  // Without a Mascots instance the index is -1, and the menu keeps its heading but gets no mascot.
  if (index >= 0 && index < MascotFigure::kCharacterCount)
    Create<MascotAnimationController>(Find("MascotPlace"), index);
}

}  // namespace brenzo::preschool
