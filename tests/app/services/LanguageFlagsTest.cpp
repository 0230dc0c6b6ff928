/*
 * Checks the language picker against a local backend: open it, choose a flag, save, and the host
 * game's flag changes. The fixture loads the language texts first, then creates the host's flag
 * and hands it to the picker, which puts the chosen image there on saving. Images are compared
 * directly to see which flag is shown.
 */
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/services/flags/BrenzoLangFlags.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "local-backend/LocalBackend.h"
#include "sdk/core/BrenzoError.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/manager/SdkCache.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

constexpr char kListRoute[] = "GET /userservice/v1/language";

class LanguageFlagsTest : public SceneTest {
 protected:
  LanguageFlagsTest() {
    // The address has to be in place before the stage restarts, so that the requests that follow
    // go to this server.
    settings["LocalServerUrl"] = QString::fromStdString(server.Url());
    RestartStage();
    ui.heldRequests = [this] { return server.HeldCount(); };
    Cache().currLang.language = "en_us";
    Sdk().DynamicLanguageJson("game");
    ui.Settle();
    SetTemplateTexts(Localise);
    currentFlag = Node::Load<Picture>("modules/Kit/Picture.qml", LayerNode(Layer::HostGame));
    picker = Create<BrenzoLangFlags>(LayerNode(Layer::MenuPanels), currentFlag);
  }

  static QImage ImageOf(const Node& picture) { return picture.Get("image").value<QImage>(); }
  QImage FlagOf(const QString& code) const { return ImageOf(ui.Find(code + "/FlagImage")); }
  // Either the toggled overlay or a freeze counts as busy, so both must be gone before the screen
  // is free.
  static bool IsBusy() { return WorkingScreen().GetToggleStatus() || WorkingScreen().FreezeScreen; }

  backend::LocalBackend server;
  Picture currentFlag;
  BrenzoLangFlags* picker = nullptr;
};

TEST_F(LanguageFlagsTest, ConfirmingPutsTheChosenFlagOnTheHostAndReopeningAsksForNothing) {
  picker->Open();
  ui.WaitUntilTappable("SaveButton");
  KeepShot(ui, "language-flags");
  const QImage american = FlagOf("en_us");
  ASSERT_FALSE(american.isNull());
  EXPECT_TRUE(ui.Find<Toggle>("en_us").IsOn());
  ui.Tap("SaveButton");
  EXPECT_EQ(ImageOf(currentFlag), american);

  server.ClearRequests();
  picker->Open();
  ui.Tap("en_gb");
  const QImage british = FlagOf("en_gb");
  EXPECT_FALSE(ui.Find<Toggle>("en_us").IsOn());
  // A tap only moves the choice inside the picker; the host keeps the old flag until Save.
  EXPECT_EQ(ImageOf(currentFlag), american);
  ui.Tap("SaveButton");
  EXPECT_EQ(ImageOf(currentFlag), british);
  EXPECT_FALSE(ui.IsShowing("LanguageFlags"));
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LanguageFlagsTest, TheOverlayStaysUntilTheLastPictureHasArrivedOrFailed) {
  // One picture fails and another is held back. The failure must neither clear the overlay early
  // nor keep it up once the held picture arrives.
  server.Fail("/flag-en-gb.png", 404);
  server.Delay("/flag-sv-se.png");
  picker->Open();
  ui.Wait(2);
  EXPECT_TRUE(IsBusy());
  server.Release();
  ui.Wait(2);
  EXPECT_FALSE(IsBusy());
}

TEST_F(LanguageFlagsTest, AFailedOrEmptyListIsReportedAndCanBeTriedAgain) {
  int errors = 0;
  BrenzoError::BrenzoErrorEvent.Subscribe(picker, [&](const BrenzoError&) { ++errors; });
  // Each of these replies is used once, so the two attempts in the loop use them up and the third
  // opening gets the normal list.
  server.Fail(kListRoute, 500, backend::kOnce);
  server.Replace(kListRoute, {.body = "[]"}, backend::kOnce);
  for (const int attempt : {1, 2}) {
    picker->Open();
    ui.Wait(1);
    EXPECT_FALSE(IsBusy());
    EXPECT_FALSE(ui.IsShowing("LanguageFlags"));
    EXPECT_EQ(errors, attempt);
  }
  picker->Open();
  ui.WaitUntilTappable("SaveButton");
}

}  // namespace
}  // namespace brenzo
