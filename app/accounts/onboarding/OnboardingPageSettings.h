#pragma once

#include "app/accounts/onboarding/OnBoardingPageSpecific.h"
#include "app/services/downloads/LegacyScreenRecords.h"

namespace brenzo {

// The older form of a page: one choice among cards that come from a page record, in the device's language.
class OnboardingPageSettings : public Component {
 public:
  OnboardingPageSettings(const Node& parent, const std::vector<PanelScreen>& entries);

  const std::vector<OnBoardingPageSpecific*>& Cards() const { return _cards; }

 private:
  std::vector<OnBoardingPageSpecific*> _cards;
};

struct OnboardingPage {
  int id = 0;
  OnboardingPageSettings* settings = nullptr;
};

}  // namespace brenzo
