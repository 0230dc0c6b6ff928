#pragma once

#include <vector>

#include "app/accounts/onboarding/ChoicePages.h"

namespace brenzo {

class DynamicOnBoardingEmail;
struct Failure;

// The first-run flow: five pages under a progress banner, then the registration and the account's first child.
class DynamicOnBoardingManager : public Component, public Singleton<DynamicOnBoardingManager> {
 public:
  explicit DynamicOnBoardingManager(const Node& parent);

  // Opens the page that was completed last, or the first.
  void ShowOnBoarding();
  // Hides the current page for the log-in screen, and brings it back.
  void HandleOnBoardingPanel(bool value);
  void CanvasLandSize();
  // Whether this run has resumed at a saved page.
  bool IsOnboardingStarted() const { return _onBoardingStarted; }
  QString CurrentScreenName() const { return _currentPage ? _currentPage->panelName : QString(); }

  // ---- For the pages

  // Null when there is no page of that name.
  DynamicOnBoardingPanels* Page(const QString& name) const;
  DynamicOnBoardingSubject& SubjectPage() const { return *_subjectPage; }
  void SetCurrentPage(DynamicOnBoardingPanels* page) { _currentPage = page; }
  void ShowProgress(int completedPages);
  void DisableTopBanner() { _topBanner.Hide(); }
  // Registers the account.
  void StartNow();

 private:
  void OnCreate() override;
  void OnSuccessRegister();
  void OnFailureRegister(const Failure& failure);
  void CreatePlayer();
  void OnSuccessPlayerCretaed();
  void FinishOnboarding();
  void Close();

  Node _topBanner = Find("TopBanner");
  ProgressBar _topBarFill = Find<ProgressBar>("TopBanner/TopBarFill");
  std::vector<DynamicOnBoardingPanels*> _dynamicOnBoardingPanels;
  DynamicOnBoardingSubject* _subjectPage = nullptr;
  DynamicOnBoardingEmail* _emailPage = nullptr;
  DynamicOnBoardingPanels* _currentPage = nullptr;
  bool _onBoardingStarted = false;
};

}  // namespace brenzo
