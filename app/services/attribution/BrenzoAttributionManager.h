#pragma once

#include <QString>

#include "engine/core/Owner.h"

namespace brenzo {

// Where a user came from: an advert of the platform's ad services, or a dynamic link.
enum class AttributionType { ASA, FDL };

// Tells the backend and analytics where the user came from.
class BrenzoAttributionManager : private Owner {
 public:
  static AttributionType GetAttributionType(const QString& text);

  // Posts a dynamic link on Android; anything else is ignored.
  void PostAttributionData(AttributionType type, const QString& attributionData);
  // Posts only when the configuration has that type switched on and the backend is healthy.
  void PostData(const QString& sessionId, AttributionType type, const QString& attributionData, int userId);

  // Looks the platform's ad-attribution token up and reports its campaign, once for each installation.
  void OnSuccessToken(const QString& token);
  void OnFailureToken(const QString& text);

  void OnDynamicJsonLoaded(const QString& text);
};

BrenzoAttributionManager& Attribution();

}  // namespace brenzo
