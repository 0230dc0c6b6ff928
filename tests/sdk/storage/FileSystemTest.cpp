/*
 * Tests writing files and loading asset bundles from them. Load writes the bytes, opens them as a
 * bundle and steps one frame, since the callback is not expected before that.
 */
#include "sdk/storage/BrenzoFileSystem.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

class FileSystemTest : public RuntimeTest {
 protected:
  // The names that the callback got; nothing when it was not called.
  std::optional<QStringList> Load(const QByteArray& bytes, AssetType type = AssetType::AUDIO_CLIP) {
    // The folder does not exist yet, so writing has to create it.
    const QString path = dataDir.filePath("new folder/bundle");
    EXPECT_TRUE(BrenzoFileSystem::WriteDataInFile(bytes, path));
    Owner loader;
    std::optional<QStringList> names;
    const bool opened = BrenzoFileSystem::LoadBundle(&loader, path, type, [&](const AssetBundle& bundle) {
      names.emplace();
      for (const BundleAsset& asset : bundle.allAssets) names->append(asset.name);
    });
    clock.Step();
    // The return value must agree with the callback: true when it is called, false when it is not.
    EXPECT_EQ(opened, names.has_value());
    return names;
  }

  // After the header line, each asset has its size in bytes, its name, a newline and then its
  // bytes, with nothing in between. The first 13 bytes therefore include the newline after WAVE,
  // and the next size follows directly after PNG.
  const QByteArray bundle = "BRENZO-VOICES 1\n13 two words\nRIFF....WAVE\n3 picture\nPNG12 b\nRIFF....WAVE";
};

TEST_F(FileSystemTest, ABundleGivesItsAudioClipsInOrder) {
  EXPECT_EQ(Load(bundle), QStringList({"two words", "b"}));
  // Asking for another type still calls back, with no assets.
  EXPECT_EQ(Load(bundle, AssetType::TEXTURE), QStringList());
}

TEST_F(FileSystemTest, ABrokenBundleCallsNobody) {
  // In turn: no bytes, a damaged header, a last asset with 11 of its 12 bytes, a negative size,
  // and a size without a name.
  for (const QByteArray& bytes : {QByteArray(), bundle.mid(1), bundle.chopped(1), bundle + "-1 back\n", bundle + "9"}) {
    EXPECT_EQ(Load(bytes), std::nullopt) << bytes.toStdString();
  }
}

TEST_F(FileSystemTest, AFailedWriteIsReported) {
  // A plain file stands where the second path needs a folder, so that write must fail.
  ASSERT_TRUE(BrenzoFileSystem::WriteDataInFile("x", dataDir.filePath("file")));
  EXPECT_FALSE(BrenzoFileSystem::WriteDataInFile("x", dataDir.filePath("file/below")));
  EXPECT_TRUE(log.Contains("Failed To Save Data to: "));
}

}  // namespace
}  // namespace brenzo
