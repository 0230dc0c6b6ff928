#pragma once

#include "engine/scene/Controls.h"

namespace brenzo {

// Names a grade for a parent: "Kindergarten", "Grade 3", the backend's name for any other, or else its number.
void ShowGrade(const Label& label, int grade);
QString LocalizedGradeOrNumber(int grade);

}  // namespace brenzo
