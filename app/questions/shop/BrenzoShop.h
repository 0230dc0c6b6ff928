#pragma once

#include "app/services/analytics/EventName.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brenzo {

// Three coin packs that the child earns by answering questions, over as many visits as it takes. The coins reach the
// host game through the reward controller's RewardEvent. The template says how many questions each pack asks.
class BrenzoShop : public Component, public Singleton<BrenzoShop> {
 public:
  explicit BrenzoShop(const Node& parent);

  void OpenShop();
  void CloseShop();
  void GoldSmall() { StartPack(kSmall); }
  void GoldMedium() { StartPack(kMedium); }
  void GoldLarge() { StartPack(kLarge); }
  void GoToMathlab();
  // The math lab closes onto the home screen, which an open shop would cover.
  void MakeWayForMathlab() const { _shopPanel.Hide(); }
  void UpdateShop() const;

  Event<> ExitShopEvent;

 private:
  struct Pack {
    const char* name;
    const char* rewardId;
    int coins;
    EventName event;
  };

  static constexpr Pack kSmall{"small", "goldsmall", 30, EventName::SmallRewardBtn_Clk};
  static constexpr Pack kMedium{"medium", "goldmedium", 120, EventName::MediumRewardBtn_Clk};
  static constexpr Pack kLarge{"large", "goldlarge", 300, EventName::LargeRewardBtn_Clk};

  void StartPack(const Pack& pack);
  bool RefusesPreschool();

  Node _shopPanel = Find("ShopPanel");
  Node _itemPanel = Find("ItemPanel");
};

}  // namespace brenzo
