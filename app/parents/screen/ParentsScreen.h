#pragma once

#include "app/frame/panels/MadeOnUse.h"
#include "app/parents/screen/HelpPage.h"
#include "app/parents/statistics/BrenzoStatsDisplayCreator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Controls.h"

namespace brenzo {

class BrenzoHomeGameScreen;

// The grown-ups' side of the home screen, behind the parental gate: the child, the statistics and the account.
class ParentsScreen : public Component {
 public:
  explicit ParentsScreen(BrenzoHomeGameScreen& home);

  void ShowParentScreen();
  void StatisticData();
  void ShowPlayer();
  // The help page for a button outside the gate.
  void OnHelpClicked();
  void PrivacyOpen();
  void ShowAllGameButton();

 private:
  void OnCreate() override;
  void OnShown() override { ShowPlayer(); }
  void AskGate(std::function<void()> onPassed);
  void OnStatistics();

  BrenzoHomeGameScreen& _home;
  MadeOnUse<HelpPage> _helpPanel;
  BrenzoStatsDisplayCreator _figures{Find("Statistics")};
};

}  // namespace brenzo
