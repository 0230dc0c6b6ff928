/*
 * Holds the fixed order of controls that each tutorial asks for, and the button style at the
 * levels that introduce one. `ScriptOf` only returns data; `TutorialGuide` counts through the
 * steps and finds the control for each.
 */
#include "app/coding/rules/TutorialScript.h"

namespace brenzo {
namespace {

using Target = TutorialStep::Target;

// The numbers count the buttons from 1 in the order of `CommandsOf`. The two sets overlap, so
// `kRight` equals `kForward`, and a script must use the names of its own set.
constexpr TutorialStep kRight{Target::Command, 1};
constexpr TutorialStep kUp{Target::Command, 2};
constexpr TutorialStep kLeft{Target::Command, 3};
constexpr TutorialStep kDown{Target::Command, 4};
constexpr TutorialStep kForward{Target::Command, 1};
constexpr TutorialStep kTurnLeft{Target::Command, 2};
constexpr TutorialStep kTurnRight{Target::Command, 3};
constexpr TutorialStep kPlay{Target::Play};
constexpr TutorialStep kEnd{Target::Panel};

constexpr int kFirstHybridLevel = 9;
constexpr int kFirstTextLevel = 14;

}  // namespace

TutorialScript ScriptOf(TutorialId tutorial) {
  using enum TutorialId;
  switch (tutorial) {
    case BirdsEyeLevelOne:
      return {{kDown, kPlay, kEnd}};
    case BirdsEyePicture:
      return {{kDown, kRight, kPlay, kEnd}};
    case BirdsEyeHybrid:
      return {{kRight, kUp, kRight, kRight, kDown, kRight, kPlay, kEnd}, CommandStyle::Hybrid};
    case BirdsEyeTurns:
    case TurnsHybrid:
      return {{kForward, kTurnRight, kForward, kTurnLeft, kForward, kPlay, kEnd}};
    case BirdsEyeIndex:
      return {{kDown, {Target::RepeatCount, 3}, kPlay, kEnd}};
    case BirdsEyeText:
      return {{kLeft, kDown, kDown, kRight, kRight, kDown, kDown, kDown, kRight, kPlay, kEnd}, CommandStyle::Text};
    case DeleteButton:
      // The new delete button takes back the left move, since nothing is selected and the last
      // line goes. What is left to play is down, right.
      return {{kDown, kLeft, {Target::NewDeleteButton}, kRight, kPlay, kEnd}};
    case SelectInConsole:
      return {{kLeft, kUp, kLeft, {Target::Line, 2}, {Target::DeleteButton}, kPlay, kEnd}};
    case None:
      break;
  }
  return {};
}

CommandStyle TutorialButtonStyle(CommandStyle style, int level) {
  // Only the exact levels 9 and 14 override the style; at level 10, say, the puzzle's own style
  // comes back.
  if (level == kFirstTextLevel) return CommandStyle::Text;
  return level == kFirstHybridLevel ? CommandStyle::Hybrid : style;
}

}  // namespace brenzo
