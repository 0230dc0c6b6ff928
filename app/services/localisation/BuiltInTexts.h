#pragma once

#include "sdk/core/OrderedMap.h"

namespace brenzo {

// The texts of the learning layer's own panels, in English until a language resource replaces them.
struct BuiltInTexts {
  BuiltInTexts();

  TextMap RewardTexts;
  TextMap QuestionTypeTexts;
  TextMap GradeTexts;
  TextMap StatsTexts;
  TextMap MenuTexts;
  TextMap MathlabTexts;
  TextMap ErrorTexts;
  TextMap ShopTexts;
  TextMap ProgPanelTexts;
  TextMap QuestionFlowTexts;
};

}  // namespace brenzo
