#include <gtest/gtest.h>

#include "app/accounts/forms/Forms.h"
#include "app/accounts/players/Steppers.h"

namespace brenzo {
namespace {

TEST(EmailRule, AcceptsOrdinaryAddressesAndNothingElse) {
  for (const char* good : {"a@bc.de", "first.last-x_y@mail.example.education", "påul@example.se"}) {
    EXPECT_TRUE(IsValidEmail(good)) << good;
  }
  for (const char* bad :
       {"", "a@bc.d", "a@bcde", "a@b.de", "a@bc.abcdefghij", "a@bc.d1", ".a@bc.de", "a_@bc.de", "a@-bc.de", "a+b@bc.de",
        "a@bc.de\n", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa@x"}) {
    EXPECT_FALSE(IsValidEmail(bad)) << bad;
  }
}

TEST(GradeRule, StepsOverGapsAndWraps) {
  const std::vector<int> grades{100, 1, 2, 4};
  struct Case {
    int from, direction, to;
  };
  for (const Case& step :
       {Case{2, 1, 4}, {4, 1, 100}, {100, 1, 1}, {100, -1, 4}, {4, -1, 2}, {1, -1, 100}, {7, -1, 4}}) {
    EXPECT_EQ(StepGrade(step.from, step.direction, grades), step.to) << step.from;
  }
  EXPECT_EQ(StepGrade(3, 1, {}), 3);
  EXPECT_EQ(FirstGrade(grades), 1);
}

}  // namespace
}  // namespace brenzo
