/*
 * Supplies the older page records from stored or downloaded text. The two loaders without a text
 * argument act just when the device is offline: they put a built-in text in place if its
 * preference is missing, then parse the stored file. Since they ask HasInternetConnection, the
 * user also sees its offline message.
 */
#include "app/services/downloads/LegacyScreens.h"

#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/downloads/BrenzoDownloadHandler.h"
#include "engine/network/Http.h"
#include "engine/storage/Resources.h"

namespace brenzo::LegacyScreens {
namespace {

using JsonFileCache::Parsing;
using JsonFileCache::PathOf;

// One name serves as preference key and resource name and, with this ending, as the stored file's
// name.
QString FileNameOf(const QString& name) { return name + ".json"; }
void StoreBuiltIn(const QString& name) {
  // A missing resource gives an empty text, which is not written, so a file already there stays.
  BrenzoDownloadHandler::WriteFileToDisk(PathOf(FileNameOf(name)), Resources::ReadText(name).value_or(""), {});
}

}  // namespace

void LoadScreensData(const Callback<ScreenObj>& callback) {
  if (HasInternetConnection()) return;
  if (!BrenzoPlayerPrefs::HasKey(USERFLOWJSON)) StoreBuiltIn(USERFLOWJSON);
  ReturnScreenObj(FileNameOf(USERFLOWJSON), callback);
}

void LoadHomeScreensData(const Callback<HomeScreenObj>& callback) {
  if (HasInternetConnection()) return;
  if (!BrenzoPlayerPrefs::HasKey(HOMESCREENJSON)) {
    // Marks the built-in text as copied, so later calls leave the stored file alone.
    BrenzoPlayerPrefs::SavePrefs(HOMESCREENJSON, 1);
    StoreBuiltIn(HOMESCREENJSON);
  }
  ReturnScreenObj(FileNameOf(HOMESCREENJSON), callback);
}

void ReturnScreenObj(const QString& fileName, const Callback<ScreenObj>& callback) {
  // With no stored file the empty text fails to parse, and the callback does not run.
  Parsing(callback)(JsonFileCache::StoredText(fileName).value_or(""));
}

void ReturnScreenObj(const QString& fileName, const Callback<HomeScreenObj>& callback) {
  Parsing(callback)(JsonFileCache::StoredText(fileName).value_or(""));
}

void LoadScreensDataOnBoardingPageSpecific(const Callback<PageData>& callback, const QString& json) {
  Parsing(callback)(json);
}

void WaitToDownload(const Owner* owner, const QString& url, Callback<PageData> callback) {
  // The callback is copied into the handler, because the response comes after this function has
  // returned.
  Web().Send({.url = url}).Then(owner, [callback](const HttpResponse& response) {
    Log::Info("Page specific= " + response.Text());
    if (response.Succeeded()) LoadScreensDataOnBoardingPageSpecific(callback, response.Text());
  });
}

}  // namespace brenzo::LegacyScreens
