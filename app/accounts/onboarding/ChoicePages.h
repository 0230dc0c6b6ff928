#pragma once

#include "app/accounts/onboarding/DynamicOnBoardingPanels.h"

// The onboarding's pages ahead of the e-mail page.
namespace brenzo {

// A strip of pictures that drifts along until it is touched, and the way to the log-in.
class DynamicOnBoardingGetStarted : public DynamicOnBoardingPanels {
 public:
  explicit DynamicOnBoardingGetStarted(DynamicOnBoardingManager& manager);
  void OnClickContinue() override;

 private:
  void GetStartedFetch() override;
};

class DynamicOnBoardingPickGrade : public DynamicOnBoardingPanels {
 public:
  explicit DynamicOnBoardingPickGrade(DynamicOnBoardingManager& manager);
  void OnClickContinue() override;
  void OnClickBack() override;

 private:
  void GradeDataFetch() override;
};

class DynamicOnBoardingSelectInterest : public DynamicOnBoardingPanels {
 public:
  explicit DynamicOnBoardingSelectInterest(DynamicOnBoardingManager& manager);
  void OnClickContinue() override;
  void OnClickBack() override;

 private:
  void PlayerInterestFetch() override;
  void GetActiveToggleIntrest(int id, bool on);

  // In the order in which they were chosen.
  QStringList _interestIDS;
};

class DynamicOnBoardingSubject : public DynamicOnBoardingPanels {
 public:
  explicit DynamicOnBoardingSubject(DynamicOnBoardingManager& manager);
  void OnClickContinue() override;
  void OnClickBack() override;

  // Coding is not for preschoolers.
  void HandleSubjectToShow();
  // Chooses the first subject.
  void ByDefaultSubject();

 private:
  void TotalSubjectFetch() override;
};

}  // namespace brenzo
