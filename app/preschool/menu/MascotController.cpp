#include "app/preschool/menu/MascotController.h"

#include <map>

#include "app/home/mascots/Mascots.h"
#include "app/services/BrenzoDynamicJsonKeys.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo::preschool {
namespace {

MascotAnimation MovementOf(const QString& state) {
  using enum MascotAnimation;
  static const std::map<QString, MascotAnimation> kMovements{
      {"Its_Learning_time", learning_time},
      {"Toe_Tapping", idle_toe_tapping},
      {"Thumbs_Up", well_done},
      {"Celebration_Jump", well_done2},
      {"Jump_in_beforTask", Startled},
      {"Try_again", try_again},
      {"Dance", Dance},
      {"Banner_out_1", Pointing_left_Anim},
      {"Banner_out_2", Pointing_right_Anim},
      {"Banner_out_3", Pointing_up_Anim},
      {"Banner_out_4", Pointing_down_Anim},
      {"Banner_in_1", Explaining},
      {"Banner_in_2", Explaining_eyes_open},
      {"Banner_in_3", Information},
      {"Banner_in_4", Giggle},
  };
  const auto found = kMovements.find(state);
  return found == kMovements.end() ? Idle : found->second;
}

}  // namespace

MascotAnimationController::MascotAnimationController(const Node& parent, int character)
    : MascotFigure(parent, character) {
  CycleCompleted.Subscribe(this, [this] {
    if (_currentState.startsWith("Banner_out_")) SetCharecterState(QString(_currentState).replace("_out_", "_in_"));
  });
}

void MascotAnimationController::SetCharecterState(const QString& state) {
  _currentState = state;
  SetAnimation(ClipNameOf(MovementOf(state)), state == "Dance");
}

void MascotController::OnStart() {
  Find<Label>("Heading").SetText(Sdk().LocalizeText(BrenzoDynamicJsonKeys::PreSchool_MainMenu_Intro));
  const auto* mascots = Mascots::Instance();
  const int index = mascots ? mascots->GetCurrentMascotIndex() : -1;
  if (index >= 0 && index < MascotFigure::kCharacterCount)
    Create<MascotAnimationController>(Find("MascotPlace"), index);
}

}  // namespace brenzo::preschool
