#pragma once

#include "local-backend/Content.h"
#include "local-backend/curriculum/Dice.h"
#include "local-backend/curriculum/QuestionSet.h"

namespace brenzo::backend {

inline constexpr char kCodingTopic[] = "Coding";

// Generates a set from a recipe of "content/coding.json" (see the README). Throws when the recipe cannot be met.
QuestionSet MakeCodingPuzzles(const Json& recipe, Dice& dice);

}  // namespace brenzo::backend
