/*
 * Moves from a host game to the home panel, with the busy overlay raised first by one of two entry
 * points.
 */
#include "app/parents/ShowMathlabScript.h"

#include "app/frame/BrenzoScreenNames.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/home/HomeReports.h"

namespace brenzo {

void ShowMathlabScript::DisplayMathlabScreen() {
  // Leaving before the overlay goes up keeps it down when no home panel can follow.
  if (!BrenzoHomeGameScreen::Instance()) return;
  WorkingScreen().ToggleWorkingScreen(true);
  DisplayMathlabScreenPanel();
}

void ShowMathlabScript::DisplayMathlabScreenPanel() {
  auto* home = BrenzoHomeGameScreen::Instance();
  if (!home) return;
  home->ShowPanel();
  ReportFrom(BrenzoScreenNames::In_GameScreen, EventName::GameMenuParentBtnClk);
  home->ResetScrollReports();
}

}  // namespace brenzo
