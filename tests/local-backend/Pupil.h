#pragma once

#include <string>
#include <vector>

#include "local-backend/Content.h"

namespace brenzo::backend {

// Answers a served math question from what a child would see of it, sharing nothing with the generators. Gives the
// indexes of all the options that are right, and throws on a question that it cannot read.
std::vector<int> WorkOut(const std::string& text, const Json& question);

}  // namespace brenzo::backend
