#pragma once

#include "app/accounts/onboarding/DynamicOnBoardingPanels.h"

namespace brenzo {

// The last page: the parent's address and the terms.
class DynamicOnBoardingEmail : public DynamicOnBoardingPanels {
 public:
  explicit DynamicOnBoardingEmail(DynamicOnBoardingManager& manager);

  void OnClickContinue() override;
  void OnClickBack() override;
  void OffToggleButtton() { _checkEmail.SetOn(false); }

 private:
  void EmailScreenData() override;
  // Shows what is wrong with the address, if anything is.
  bool CheckAddress();
  void ToggleTerms(bool on);
  void AnswerTerms(bool accepted);

  Field _emailText = Find<Field>("EmailField");
  Toggle _checkEmail = Find<Toggle>("TermsToggle");
};

}  // namespace brenzo
