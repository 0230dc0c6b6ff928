#pragma once

#include <optional>
#include <vector>

#include "app/coding/rules/Command.h"
#include "sdk/core/Enumerations.h"

namespace brenzo {

// The one control that a tutorial's hand points at.
struct TutorialStep {
  enum class Target { Command, RepeatCount, Line, NewDeleteButton, DeleteButton, Play, Panel };

  Target target;
  // Which command button, repeat count or program line, counted from 1.
  int number = 0;

  bool operator==(const TutorialStep&) const = default;
};

struct TutorialScript {
  std::vector<TutorialStep> steps;
  // The style of program lines that the tutorial introduces.
  std::optional<CommandStyle> lineStyle = {};
};

// Each ends with Play and then the tutorial panel. An unknown tutorial has no steps.
TutorialScript ScriptOf(TutorialId tutorial);

// A tutorial at the level that introduces a style has its buttons in that style.
CommandStyle TutorialButtonStyle(CommandStyle style, int level);

}  // namespace brenzo
