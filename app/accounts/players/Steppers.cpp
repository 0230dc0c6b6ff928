#include "app/accounts/players/Steppers.h"

#include <algorithm>

namespace brenzo {

int StepAround(int index, int direction, int count) {
  const int next = index + direction;
  if (next >= count) return 0;
  return next < 0 ? std::max(0, count - 1) : next;
}

int StepGrade(int grade, int direction, std::vector<int> available) {
  if (available.empty()) return grade;
  std::ranges::sort(available, [direction](int a, int b) { return direction > 0 ? a < b : a > b; });
  const auto next =
      std::ranges::find_if(available, [=](int other) { return direction > 0 ? other > grade : other < grade; });
  return next == available.end() ? available.front() : *next;
}

int FirstGrade(const std::vector<int>& available) {
  return available.empty() || std::ranges::count(available, 0) > 0 ? 0 : std::ranges::min(available);
}

}  // namespace brenzo
