/*
 * Answers questions about the backend's settings, forced updates and the password reset straight
 * from the shared cache. Nothing is stored or computed ahead here, so an answer changes as soon as
 * the cache does.
 */
#include "sdk/manager/queries/ConfigurationQueries.h"

#include "sdk/manager/SdkCache.h"
#include "sdk/manager/queries/Lookup.h"

namespace brenzo {

int ConfigurationQueries::CompulsaryQuestFrequency() const { return Cache().globalConfig.CompulsoryFrequency; }

int ConfigurationQueries::ReviveQuestFrequency() const { return Cache().globalConfig.ReviveFrequency; }

int ConfigurationQueries::ConsecutiveWrongAns() const { return Cache().globalConfig.NumConsWrongAns; }

int ConfigurationQueries::MaxPlayerCount() const { return Cache().globalConfig.PlayerCount; }

int ConfigurationQueries::Timer() const { return Cache().globalConfig.Timer; }

// The backend sends its switches as numbers, and only exactly 1 means on: 0, 2 or -1 reads as off.
// The three switches below follow the same rule.
bool ConfigurationQueries::CanCreateDefaultPlayer() const { return Cache().globalConfig.DefaultPlayerCreate == 1; }

bool ConfigurationQueries::CanEnabledIOSAttribution() const { return Cache().globalConfig.iosAttributionEnable == 1; }

bool ConfigurationQueries::CanEnableTallyo() const { return Cache().globalConfig.Tallyo == 1; }

bool ConfigurationQueries::CanEnableVantorDynamicLink() const {
  return Cache().globalConfig.VantorDynamicLinkApiEnable == 1;
}

bool ConfigurationQueries::IsForceUpdate() const { return Cache().forcedUpdateObj.forceUpdate; }

bool ConfigurationQueries::IsShowWarning() const { return Cache().forcedUpdateObj.showWarning; }

// The reset reply may be absent, and FieldOf then yields nullopt instead of reading through it.
std::optional<QString> ConfigurationQueries::ResetPassSuccessMsg() const {
  return FieldOf(Cache().resetPass, &ResetPasswordObj::Message);
}

}  // namespace brenzo
