#pragma once

#include <QString>

namespace brenzo {

// The per-build values of the settings asset, with the user's settings file laid over them.
struct BrenzoSettings {
  BrenzoSettings();

  bool TestServerEnabled;
  bool LocalHost;
  QString BrenzoLogLevel;
  QString BrenzoGameName;
  QString BrenzoAccountName;
  QString BrenzoAccountPassword;
  QString BrenzoBundleIdIOS;
  QString BrenzoBundleIdAndroid;
  QString AppIdiOS;
  bool isToddlerGame;
  // A store's page about an app, up to where the app's id follows.
  QString StoreAppPageUrl;
  // The store's page that lists all of the maker's games.
  QString StoreAllGamesUrl;
  // The maker's web site, without a final slash.
  QString SiteUrl;
};

}  // namespace brenzo
