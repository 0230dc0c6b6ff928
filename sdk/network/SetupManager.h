#pragma once

#include "sdk/network/AManager.h"
#include "sdk/network/endpoints/SetupEndpoints.h"
#include "sdk/network/legacy/LegacySetupRequests.h"

namespace brenzo {

// The builder for set-up and content. It also chooses the backend.
class SetupManager : public AManager<SetupManager>, public SetupEndpoints, public LegacySetupRequests {
 public:
  // The operations of the last catalogue read, and the level names of each.
  struct CatalogueOutline {
    QStringList operations;
    OrderedMap<QStringList> levels;
  };

  // The test backend wins over the local one; production is chosen when both are off. Always true.
  bool Setup(bool testServer, bool localHost, const QString& gameName, const QString& account, const QString& password);
  // The versioned prefix of legacy paths.
  static QString GetBaseUrl();
  static QString ConvertedLang();

  // These read a nested math-lab catalogue into the central manager's container for the subject.
  bool CachedMathlabData(const QString& reply);
  bool CachedMathlabDataProg(const QString& reply);
  // Only logs the catalogue's operations and topics.
  static void CachedMathlabData1(const QString& reply);

  void LoadDatabaseSaved();
  void ResetDatabaseSaved() { DatabaseSaved = false; }
  // Questions come from the backend as they are needed, so there is never anything left to save.
  static bool IsDatabaseSaved() { return true; }

  bool DatabaseSaved = false;
  bool isProduction = false;
  CatalogueOutline mathOutline;
  CatalogueOutline progOutline;
};

}  // namespace brenzo
