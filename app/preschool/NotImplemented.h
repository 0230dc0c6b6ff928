#pragma once

#include "engine/core/Log.h"

namespace brenzo::preschool {

// For the steps of the question cycle, which nobody should drive for a subject without questions.
inline void NotImplemented(const QString& operation) { Log::Fault(operation + " is not implemented for preschool"); }

}  // namespace brenzo::preschool
