#pragma once

#include <vector>

// How the profile screens' arrows move. `direction` is 1 or -1.
namespace brenzo {

// Through 0 to count - 1, and round again.
int StepAround(int index, int direction, int count);

// To the next available grade, and round again; with none available the grade stays.
int StepGrade(int grade, int direction, std::vector<int> available);

// Grade 0, or the lowest available one when that is not.
int FirstGrade(const std::vector<int>& available);

}  // namespace brenzo
