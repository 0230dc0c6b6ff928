#pragma once

#include "engine/core/Log.h"

namespace brenzo::preschool {

// Preschool has no questions, so calling a step of the question cycle is the caller's mistake. It is logged, and the
// visit goes on.
inline void RefuseQuestionStep(const QString& step) {
  Log::Fault(step + " is not implemented for preschool, which has no questions");
}

}  // namespace brenzo::preschool
