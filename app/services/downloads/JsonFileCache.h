#pragma once

#include <functional>
#include <optional>

#include "sdk/core/RecordJson.h"

namespace brenzo {

class Owner;

// Named JSON texts, kept as files in the persistent data folder and replaced when their "version" changes.
namespace JsonFileCache {

template <class T>
using Callback = std::function<void(const T&)>;

// Where the file of that name lies in the persistent data folder.
QString PathOf(const QString& name);
// The text of the stored file of that name; nothing when there is none or the name is not a plain file name.
std::optional<QString> StoredText(const QString& name);

// The top-level "version" of a JSON text, or of the stored file of that name; 0 when there is none.
int GetJsonVersion(const QString& nameOrJson);

// Calls back only when the download succeeds.
void GetGameJson(const Owner* owner, const QString& name, Callback<QString> callback);

// Turns a callback for a record into one for its text. A text that is no such record is not passed on.
template <class T>
Callback<QString> Parsing(Callback<T> callback) {
  return [callback](const QString& text) {
    if (const auto record = ReadRecord<T>(text, JsonReader::Engine)) callback(*record);
  };
}

// Stores the text if there is no file yet or, with verifyVersion, if the file's version differs. The callback gets
// whichever of the two then holds. A name that is not a plain file name is refused.
void ReadAndWriteJson(const QString& json, const QString& name, bool verifyVersion, const Callback<QString>& callback);

// ReadAndWriteJson of the given text or, with autoFetch, of the one that the backend has under that name.
void GetJsonData(const Owner* owner, const QString& name, Callback<QString> callback, bool verifyVersion,
                 bool autoFetch, const QString& json = {});

}  // namespace JsonFileCache
}  // namespace brenzo
