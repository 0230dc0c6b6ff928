/*
 * Reads every setting once, when the object is built, so a later change in the source shows only
 * in a newly built `BrenzoSettings`.
 */
#include "app/frame/BrenzoSettings.h"

#include "engine/runtime/Environment.h"

namespace brenzo {

// The keys are plain text that repeats the member names. Renaming a member must leave its key
// alone, or the lookup no longer finds the stored value. Members are initialised in the order of
// the header, and no read depends on another.
BrenzoSettings::BrenzoSettings()
    : TestServerEnabled(Setting("TestServerEnabled").toBool()),
      LocalHost(Setting("LocalHost").toBool()),
      BrenzoLogLevel(Setting("BrenzoLogLevel").toString()),
      BrenzoGameName(Setting("BrenzoGameName").toString()),
      BrenzoAccountName(Setting("BrenzoAccountName").toString()),
      BrenzoAccountPassword(Setting("BrenzoAccountPassword").toString()),
      BrenzoBundleIdIOS(Setting("BrenzoBundleIdIOS").toString()),
      BrenzoBundleIdAndroid(Setting("BrenzoBundleIdAndroid").toString()),
      AppIdiOS(Setting("AppIdiOS").toString()),
      isToddlerGame(Setting("isToddlerGame").toBool()),
      StoreAppPageUrl(Setting("StoreAppPageUrl").toString()),
      StoreAllGamesUrl(Setting("StoreAllGamesUrl").toString()),
      SiteUrl(Setting("SiteUrl").toString()) {}

}  // namespace brenzo
