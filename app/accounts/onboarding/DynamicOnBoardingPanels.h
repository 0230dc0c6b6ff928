#pragma once

#include <optional>
#include <vector>

#include "app/accounts/onboarding/DynamicOnBoardingConstant.h"
#include "app/accounts/onboarding/OnBoardingPageSpecific.h"
#include "app/services/analytics/EventName.h"
#include "app/services/analytics/EventParameters.h"

namespace brenzo {

class DynamicOnBoardingManager;

// The base of the onboarding's pages. Each builds its cards when the setup controller says that its data is cached.
class DynamicOnBoardingPanels : public Component {
 public:
  // The page's object is the manager's child of that name; `number` is its place in the flow, from 1.
  DynamicOnBoardingPanels(DynamicOnBoardingManager& manager, const QString& name, int number);

  // Shows or hides the page, and makes it the manager's current one either way.
  void HandleScreens(bool value);
  // Shows the banner with its bar filled for that many completed pages.
  void FillTopBar(int panelNO);
  virtual void OnClickContinue() {}
  virtual void OnClickBack() {}

  const QString panelName;
  const int panelNumber;

 protected:
  virtual void GetStartedFetch() {}
  virtual void GradeDataFetch() {}
  virtual void PlayerInterestFetch() {}
  virtual void TotalSubjectFetch() {}
  virtual void EmailScreenData() {}
  void DeleteCards();

  OnBoardingPageSpecific& AddCard(const QString& cardTemplate, const QString& name, const QString& title);
  void LoadPagePicture();
  // Captions the page's way to the log-in. The whole of it is the link, so the text's own mark-up is dropped.
  void SetLoginText(const QString& key);
  // Logs the event once, when the cards are first scrolled most of the way.
  void ReportScrollAs(EventName event);
  // Shows the child of that name for a moment.
  void ShowErrorGO(const QString& name = "Error");
  void HideErrorGo();

  // The steps of Continue once the page's choice has passed its test.
  void CompletePage(const char* screenName, EventName event, const EventParameters& parameters = {});
  void GoBack(const char* screenName, EventName event, const QString& previousPage, EventName reachedEvent);
  void TurnTo(const QString& pageName, std::optional<EventName> reachedEvent);

  DynamicOnBoardingManager& _manager;
  std::vector<OnBoardingPageSpecific*> _instantiatedCards;

 private:
  Node _shownError;
  RoutineHandle _errorTimer;
  bool _scrolled = false;
};

}  // namespace brenzo
