/*
 * Chooses the backend addresses for both generations of requests and reads math-lab catalogues
 * into the SDK cache. Setup writes to two shared instances, so it has to run before requests are
 * built. A catalogue reply is parsed in full first, and then the cached container and its outline
 * are replaced together.
 */
#include "sdk/network/SetupManager.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/core/Constants.h"
#include "sdk/core/RecordJson.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/network/BrenzoBackend.h"

namespace brenzo {
namespace {

constexpr float kFirstSavedDatabaseVersion = 4;

// It is all or nothing: a single operation whose levels can't be read rejects the whole reply.
std::optional<MathlabCatalogue> ReadCatalogue(const QString& reply) {
  // An operation's levels are a nested object, or a text that holds one.
  const auto operations = ReadRecord<OrderedMap<UntypedValue>>(reply, JsonReader::General);
  if (!operations) return std::nullopt;
  MathlabCatalogue catalogue;
  for (const auto& [name, value] : *operations) {
    const auto levels = ReadRecord<MathlabLevels>(value.text, JsonReader::General);
    if (!levels) return std::nullopt;
    catalogue.Set(name, *levels);
  }
  return catalogue;
}

bool KeepCatalogue(const QString& reply, MathlabCatalogue& container, SetupManager::CatalogueOutline& outline) {
  const auto catalogue = ReadCatalogue(reply);
  if (!catalogue) return false;
  // Nothing is touched until the reply has been read, so a bad reply leaves the former catalogue
  // and outline in place. The outline is built anew, so no names from an earlier catalogue remain.
  container = *catalogue;
  outline = {.operations = catalogue->Keys()};
  for (const auto& [name, levels] : *catalogue) outline.levels.Set(name, levels.Keys());
  return true;
}

}  // namespace

bool SetupManager::Setup(bool testServer, bool localHost, const QString& gameName, const QString& account,
                         const QString& password) {
  if (gameName.isEmpty()) BrenzoError::ThrowBrenzoError("brenzogamename", "check the SetupController parameters", true);

  QString legacyBase;
  QString currentBase;
  isProduction = !testServer && !localHost;
  // The test server's legacy base has no "/apis", while its current base has. In local mode the
  // current base stays empty, which is the sign BrenzoBackend::Url looks for. In production both
  // bases are the same and end in "/apis".
  if (testServer) {
    legacyBase = BrenzoBackend::AddressSetting("TestServerUrl");
    currentBase = legacyBase + "/apis";
  } else if (localHost) {
    legacyBase = BrenzoBackend::AddressSetting("LocalServerUrl");
  } else {
    legacyBase = currentBase = BrenzoBackend::AddressSetting("ProductionServerUrl") + "/apis";
  }
  BrenzoBackend::Instance().BrenzoBackendAddress = currentBase;
  Backend::Instance() = {.BrenzoGameName = gameName,
                         .BrenzoAccount = account,
                         .BrenzoPassword = password,
                         .BrenzoBackendAddress = legacyBase};
  return true;
}

// Until Setup has chosen production, this gives the test prefix, because `isProduction` starts as
// false.
QString SetupManager::GetBaseUrl() { return Instance().isProduction ? "v1.9/production/" : "v1.8/test/"; }

QString SetupManager::ConvertedLang() { return Constants::Instance().ConvertedLang; }

bool SetupManager::CachedMathlabData(const QString& reply) {
  Log::Info("CachedMathlabData :: " + reply);
  return KeepCatalogue(reply, Cache().mathLabDataContainer, mathOutline);
}

bool SetupManager::CachedMathlabDataProg(const QString& reply) {
  Log::Info("CachedMathlabDataProg :: " + reply);
  // This parses the reply a second time just for the log; what is stored, and the result, come
  // from the next call.
  CachedMathlabData1(reply);
  return KeepCatalogue(reply, Cache().mathLabDataContainerProg, progOutline);
}

void SetupManager::CachedMathlabData1(const QString& reply) {
  // An unreadable reply becomes an empty catalogue here, so the loop logs nothing.
  for (const auto& [operation, levels] : ReadCatalogue(reply).value_or(MathlabCatalogue())) {
    Log::Info(operation + ": " + QString::number(levels.Size()) + " levels");
    for (const auto& [level, topics] : levels) {
      for (const MathlabTopicData& topic : topics) Log::Info(topic.subtopic_name + ' ' + topic.subtopic_id);
    }
  }
}

void SetupManager::LoadDatabaseSaved() {
  // A stored version of 4 counts as saved and 3.5 doesn't. IsDatabaseSaved doesn't look at this
  // field.
  DatabaseSaved = Prefs().GetFloat("brenzo_baseSaved") >= kFirstSavedDatabaseVersion;
}

}  // namespace brenzo
