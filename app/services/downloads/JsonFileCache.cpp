/*
 * Decides between a stored JSON text and a new one, and passes the winner to the callback. The new
 * text is given by the caller or downloaded; both ways end in ReadAndWriteJson, which compares
 * versions and writes the file.
 */
#include "app/services/downloads/JsonFileCache.h"

#include "app/services/AppSession.h"
#include "app/services/downloads/BrenzoDownloadHandler.h"
#include "engine/core/Log.h"
#include "engine/runtime/Environment.h"
#include "engine/storage/Files.h"
#include "sdk/manager/facades/SetupInterface.h"

namespace brenzo::JsonFileCache {
namespace {

// Declares just the one field, so the version can be read from texts of different record types.
struct Versioned {
  int version = 0;

  BRENZO_FIELDS(version)
};

int VersionOf(const QString& json) {
  // A text that cannot be read counts as version 0, like one without a version.
  return ReadRecord<Versioned>(json, JsonReader::Engine).value_or(Versioned()).version;
}

}  // namespace

QString PathOf(const QString& name) { return PersistentDataPath() + '/' + name; }

std::optional<QString> StoredText(const QString& name) {
  const auto content = Files::IsPlainName(name) ? Files::Read(PathOf(name)) : std::nullopt;
  return content ? std::optional(QString::fromUtf8(*content)) : std::nullopt;
}

// The argument is tried as a file name first. A text such as {"version": 3} names no stored file,
// so it is parsed itself and gives 3.
int GetJsonVersion(const QString& nameOrJson) { return VersionOf(StoredText(nameOrJson).value_or(nameOrJson)); }

void GetGameJson(const Owner* owner, const QString& name, Callback<QString> callback) {
  SetupInterface::GetInstance().GetGameJson(owner, AppSession::GameName(), name, std::move(callback));
}

void ReadAndWriteJson(const QString& json, const QString& name, bool verifyVersion, const Callback<QString>& callback) {
  if (!Files::IsPlainName(name)) return Log::Error("Not the name of a file: " + name);
  const auto stored = StoredText(name);
  // A difference in either direction replaces the file: stored 5 and new 3 stores 3. Two texts
  // without a version both count as 0, so the stored one stays.
  if (stored && (!verifyVersion || VersionOf(*stored) == VersionOf(json))) return callback(*stored);
  // Capturing by reference works because the action runs before WriteFileToDisk returns. If the
  // write fails, the callback does not run.
  BrenzoDownloadHandler::WriteFileToDisk(PathOf(name), json, [&] {
    Log::Info("Writing of file done at = " + PathOf(name));
    callback(json);
  });
}

void GetJsonData(const Owner* owner, const QString& name, Callback<QString> callback, bool verifyVersion,
                 bool autoFetch, const QString& json) {
  // Captures copies, because a download finishes after this function has returned.
  const auto store = [=](const QString& text) { ReadAndWriteJson(text, name, verifyVersion, callback); };
  if (autoFetch) {
    if (HasInternetConnection()) GetGameJson(owner, name, store);
  } else if (json.isEmpty()) {
    Log::Error("Since autofetch is set to false. Please pass a valid json");
  } else {
    store(json);
  }
}

}  // namespace brenzo::JsonFileCache
