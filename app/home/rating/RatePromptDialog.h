#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

struct RatePromptSettings {
  int minSessionCount = 0;
  int postponeCooldownSeconds = 0;
  QString title;
  QString message;
  QString rateButtonTitle;
  QString postponeButtonTitle;
  bool useIosReview = true;
  QString storeUrl;
};

// Asks for a rating with a rate button and a postpone button. It goes when either is pressed.
class RatePromptDialog : public Component, public Singleton<RatePromptDialog> {
 public:
  explicit RatePromptDialog(const RatePromptSettings& settings);

  static void CountSession();
  // Asks only after enough sessions, not during a cool-down, and never again once the app was rated.
  static void ShowIfDue(const RatePromptSettings& settings);
  // The app's page in this platform's store.
  static QString StoreUrl(const QString& iosAppId, const QString& androidBundleId);
};

}  // namespace brenzo
