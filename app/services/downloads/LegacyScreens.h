#pragma once

#include "app/services/downloads/JsonFileCache.h"
#include "app/services/downloads/LegacyScreenRecords.h"

// Readers of the older screen records. A record that cannot be read is not called back.
namespace brenzo::LegacyScreens {

using JsonFileCache::Callback;

inline constexpr char USERFLOWJSON[] = "brenzo_screen";
inline constexpr char HOMESCREENJSON[] = "HomeScreenGames";

// The stored or else the built-in record. These two stand in for the backend, and so act only while offline.
void LoadScreensData(const Callback<ScreenObj>& callback);
void LoadHomeScreensData(const Callback<HomeScreenObj>& callback);

// Reads a file of the persistent data folder.
void ReturnScreenObj(const QString& fileName, const Callback<ScreenObj>& callback);
void ReturnScreenObj(const QString& fileName, const Callback<HomeScreenObj>& callback);

void LoadScreensDataOnBoardingPageSpecific(const Callback<PageData>& callback, const QString& json);
void WaitToDownload(const Owner* owner, const QString& url, Callback<PageData> callback);

}  // namespace brenzo::LegacyScreens
