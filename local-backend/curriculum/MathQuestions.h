#pragma once

#include "local-backend/Content.h"
#include "local-backend/curriculum/Dice.h"
#include "local-backend/curriculum/QuestionSet.h"

namespace brenzo::backend {

// Generates a set from a recipe of "content/math" (see the README). Throws when the recipe cannot be met.
QuestionSet MakeMathQuestions(const Json& recipe, Dice& dice);

}  // namespace brenzo::backend
