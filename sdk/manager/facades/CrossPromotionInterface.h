#pragma once

#include <vector>

#include <QByteArray>

#include "engine/core/Event.h"
#include "sdk/core/Json.h"
#include "sdk/manager/MonoInterface.h"

namespace brenzo {

// One of the maker's other games.
struct CrossPromotionGame {
  QString IconLink;
  QString Link;
  QString Name;
  QString Id;
};

// Fetches what the app needs to advertise the maker's other games. A failure is only logged.
class CrossPromotionInterface : public MonoInterface<CrossPromotionInterface> {
 public:
  // The preferences in which the settings are kept.
  static constexpr const char* kActiveKey = "crossPromotionActive";
  static constexpr const char* kLinkKey = "crossPromotionLink";
  static constexpr const char* kDisplayLimitKey = "crossPromotionDisplayLimit";
  static constexpr const char* kSessionIntervalKey = "crossPromotionSessionInterval";

  Event<std::vector<CrossPromotionGame>> CrossPromotionGamesRecievedEvent;
  Event<JsonValue> CrossPromotionSettingsReceivedEvent;

  // The caller starts these.
  Routine GetCrossPromotionGames(QString gameName);
  // The SDK draws nothing, so decoding the image is left to the callback.
  Routine GetCrossPromotionGameImage(QString iconURL, std::function<void(const QByteArray&)> onImage);
  Routine GetCrossPromotionSettings(QString game, QString platform, QString userId, QString language, QString ruleId,
                                    QString day);

  // Stores all four settings of a reply and hands their table over, or does nothing when one is missing or malformed.
  static void StoreSettings(const QString& reply, const std::function<void(const JsonValue&)>& onStored);
  // Ask this before opening a link from a reply: only the web and the stores may be opened.
  static bool IsOpenableLink(const QString& link);
};

}  // namespace brenzo
