#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/Json.h"

namespace brenzo {

struct AssetBundle;

// A panel of the maker's other games, and a rare advert for one of them. The advert's layout is built in; its picture
// and text come with the backend's settings.
class BrenzoCrossPromotion : public Component, public Singleton<BrenzoCrossPromotion> {
 public:
  explicit BrenzoCrossPromotion(const Node& parent);

  void OpenCrossPromoPanel(bool = false);
  void CloseCrossPromoPanel();

  void CrossPromotionSettingsReceived(const JsonValue& settings);
  // Both make the advert, hidden, and then run the display rule. The first does so only for a bundle that has one.
  static void DownloadedCrosspromotionAssetbundle(const AssetBundle& bundle);
  static void GenerateCrossPromotion();

  // Counts a visit, and shows the advert if the display rule allows it.
  void ShowCrossPromotionPanel();
  // Shows the advert whatever the rule says.
  void TestCrossPromotion() { Start(ShowCrossPromotionTitle()); }

 private:
  void MakeAdvert();
  Routine ShowCrossPromotionTitle();
  void DisplayCrossPromotionGame();
  void OpenCrossPromotionURL();
  void CloseCrossPromoAdvertisement();

  Node _crossPromotionPanel = Find("CrossPromoPanel");
  Node _crossPromotionAdvertisement;
  QImage _crossPromotionImage;
  QString _displayText;
  QString _imageURL;
  bool _initialUIState = false;
};

}  // namespace brenzo
