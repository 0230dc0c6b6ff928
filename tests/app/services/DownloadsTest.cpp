/*
 * Checks the picture downloads, the versioned JSON files and the built-in screen records. Pictures
 * come from a local backend and are judged by width: a fetched one is 4 pixels wide, and a failed
 * request answers with width 0. Answers arrive in the order of the requests, and each callback
 * belongs to an owner that must still exist by then.
 */
#include <QBuffer>
#include <QFile>

#include "app/services/downloads/BrenzoDownloadHandler.h"
#include "app/services/downloads/LegacyScreens.h"
#include "engine/runtime/Environment.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "sdk/core/BrenzoError.h"
#include "tests/app/services/ServicesTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

class DownloadsTest : public ServicesTest {
 protected:
  static constexpr int kWidth = 4;

  DownloadsTest() {
    QImage picture(kWidth, kWidth, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer file;
    picture.save(&file, "BMP");
    server.Replace("/pictures/*", {.body = file.data().toStdString(), .contentType = "image/bmp"});
  }

  void Ask(const QString& url, int version = 1) {
    Downloads().LoadImage(&screen, url, version, [this](const QImage& image) { widths.push_back(image.width()); });
  }
  // Whether the picture had to be fetched.
  bool Fetches(const QString& path, int version = 1) {
    // Earlier requests are cleared first, so whatever the server has logged afterwards belongs to
    // this picture. A cached picture must still arrive, but without a request.
    server.ClearRequests();
    widths.clear();
    Ask(Url("/pictures/" + path), version);
    clock.Wait(1);
    EXPECT_THAT(widths, ElementsAre(kWidth)) << path;
    return !server.Requests().empty();
  }
  static QString Stored(const QString& name) { return PersistentDataPath() + '/' + name; }

  Owner screen;
  std::vector<int> widths;
};

TEST_F(DownloadsTest, APictureIsFetchedAgainOnlyForAnotherVersionOrALostFile) {
  EXPECT_TRUE(Fetches("a/icon.bmp", 2));
  EXPECT_TRUE(Files::Read(Stored("icon.bmp")).value().startsWith("\x89PNG"));
  RestartRuntime();
  // The folder differs, but the file name and version match, so the stored picture is used. The
  // next line asks for version 1 and fetches: the version only has to differ, not be higher.
  EXPECT_FALSE(Fetches("b/icon.bmp", 2));
  EXPECT_TRUE(Fetches("a/icon.bmp"));

  QFile::remove(Stored("icon.bmp"));
  EXPECT_TRUE(Fetches("a/icon.bmp"));
  // A file that can't be read as a picture counts as lost, and the new download repairs it.
  Files::Write(Stored("icon.bmp"), "broken");
  EXPECT_TRUE(Fetches("a/icon.bmp"));
  EXPECT_FALSE(Fetches("a/icon.bmp"));
}

TEST_F(DownloadsTest, AnAddressCannotTouchTheAppsOwnPreferencesOrFiles) {
  Prefs().SetInt("AvatarShown", 5);
  Files::Write(Stored("subtopic_id.json"), "[]");
  // These names clash with a preference or file of the app, or don't make a plain file name. The
  // picture still arrives but isn't cached, so the second request fetches it again.
  for (const char* name : {"AvatarShown", "subtopic_id.json", "a\\b", ""}) {
    EXPECT_TRUE(Fetches(name));
    EXPECT_TRUE(Fetches(name));
  }
  EXPECT_EQ(Prefs().All(), QJsonObject({{"AvatarShown", 5}}));
  EXPECT_EQ(Files::Read(Stored("subtopic_id.json")), "[]");
}

TEST_F(DownloadsTest, EveryRequestIsAnsweredInOrderAndAFailureBlocksNothing) {
  ASSERT_TRUE(Fetches("own.png"));
  widths.clear();
  server.Replace("/text.png", {.body = "no picture"});
  Ask(Url("/missing.png"));
  // Local paths are refused, with or without the file scheme, even though own.png exists: both
  // answer with width 0.
  Ask(Stored("own.png"));
  Ask(Url("/pictures/good.png"));
  Ask("file://" + Stored("own.png"));
  Ask(Url("/text.png"));
  {
    // This owner is gone before the queue reaches its request, so the callback must not run.
    Owner closed;
    Downloads().LoadImage(&closed, Url("/pictures/good.png"), 1, [](const QImage&) { FAIL(); });
  }
  Ask(Url("/pictures/last.png"));
  EXPECT_TRUE(widths.empty());
  clock.Wait(1);
  EXPECT_THAT(widths, ElementsAre(0, 0, kWidth, 0, 0, kWidth));
}

TEST_F(DownloadsTest, AStalledPictureHoldsTheQueueOnlyUntilItTimesOutOrIsDisposedOf) {
  server.Stall("/stalled.png");
  // The first request ends by timing out and the second by DisposeAllCache, each with width 0;
  // only then does the good picture arrive.
  for (const char* path : {"/stalled.png", "/stalled.png", "/pictures/good.png"}) Ask(Url(path));
  clock.Wait(1);
  EXPECT_TRUE(widths.empty());
  clock.Wait(Http::kStallSeconds + 2);
  EXPECT_THAT(widths, ElementsAre(0));
  Downloads().DisposeAllCache();
  clock.Wait(1);
  EXPECT_THAT(widths, ElementsAre(0, 0, kWidth));
}

TEST_F(DownloadsTest, AJsonFileIsReplacedOnlyByAnotherVersion) {
  QStringList names;
  const auto offer = [&](const QString& json, bool verifyVersion, const QString& file = "Settings") {
    const auto note = JsonFileCache::Parsing<ScreenObj>([&](const ScreenObj& record) { names.append(record.name); });
    JsonFileCache::ReadAndWriteJson(json, file, verifyVersion, note);
  };
  offer(R"({"version":1,"name":"first"})", false);
  // Without verification the stored file wins, even over a newer version. The last offer's path
  // leads out of the folder and gets no callback, hence four names for five offers.
  offer(R"({"version":2,"name":"unverified"})", false);
  offer(R"({"version":1,"name":"same"})", true);
  offer(R"({"version":2,"name":"second"})", true);
  offer(R"({"version":3,"name":"outside"})", true, "../Settings");
  EXPECT_THAT(names, ElementsAre("first", "first", "first", "second"));
  EXPECT_EQ(JsonFileCache::GetJsonVersion("Settings"), 2);
}

TEST_F(DownloadsTest, TheBuiltInScreenRecordsAreReadOnlyOfflineAndTheUserIsTold) {
  ASSERT_TRUE(Resources::Mount());
  QStringList heard;
  BrenzoError::BrenzoErrorEvent.Subscribe(&screen, [&](const BrenzoError& error) { heard.append(error.ErrorMessage); });
  const auto load = [&] {
    LegacyScreens::LoadHomeScreensData([&](const HomeScreenObj& home) { heard.append(home.id); });
  };
  // Online, this call adds nothing to the list; the second one, offline, adds the message and then
  // the record.
  load();
  device.SetReachable(false);
  load();
  EXPECT_THAT(heard, ElementsAre("Please check your internet connection.", "HomeScreenGames"));
}

}  // namespace
}  // namespace brenzo
