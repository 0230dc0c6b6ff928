#pragma once

#include <QString>

// What a mascot can do. Each state has the clip of its own name in assets/resources/Mascots/clips.json.
// clang-format off
#define BRENZO_MASCOT_STATES(X) \
  X(Idle) X(Critical_Thinking) X(Dance) X(disappointment) \
  X(Error) X(Explaining) X(Explaining_eyes_open) X(Finding_the_solution) \
  X(Giggle) X(Group_pose) X(idle_looking_left_and_right) X(idle_toe_tapping) \
  X(Information) X(interactively_talk_laugh) X(Laugh) X(learning_time) \
  X(Lever_pull) X(Lever_push) X(Media_Literacy) X(meditation_breathing) \
  X(Pointing_left_Anim) X(Pointing_down_Anim) X(Pointing_right_Anim) X(Pointing_up_Anim) \
  X(rocket_fire) X(run) X(run_flip) X(Startled) \
  X(Thinking) X(try_again) X(walk) X(walk_box) \
  X(well_done) X(well_done2)
// clang-format on

namespace brenzo {

enum class MascotAnimation {
#define BRENZO_MASCOT_STATE(name) name,
  BRENZO_MASCOT_STATES(BRENZO_MASCOT_STATE)
#undef BRENZO_MASCOT_STATE
};

// The name of the state's clip; "Idle" for a value that is no state.
QString ClipNameOf(MascotAnimation state);

}  // namespace brenzo
