/*
 * Declares static calls that start a legacy request at once and return its Future. The list and
 * settings calls build their own address, while the image call takes a complete one.
 */
#pragma once

#include "sdk/network/AManager.h"
#include "sdk/network/legacy/Backend.h"

namespace brenzo {

// The builder for advertising the maker's other games.
struct CrossPromotionManager : AManager<CrossPromotionManager> {
  static LegacyRequest GetCrossPromotionGames();
  static LegacyRequest GetCrossPromotionGameImage(const QString& iconURL);
  static LegacyRequest GetCrossPromotionSettings(const QString& game, const QString& platform, const QString& userId,
                                                 const QString& language, const QString& ruleId, const QString& day);
};

}  // namespace brenzo
