/*
 * Chooses what plays at launch and starts the next step when it ends. With an address and a stored
 * file the video plays; with an address alone the download starts and the app's own animation
 * plays meanwhile; without an address there is just the animation. The end of either leads to
 * EndSplash.
 */
#include "app/frame/splash/BrenzoSplashScreen.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/splash/BrenzoSplashAnimation.h"
#include "app/home/videos/BrenzoVideoBox.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "engine/scene/Layers.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

BrenzoSplashScreen::BrenzoSplashScreen() : Component(LayerNode(Layer::Splash)) {}

void BrenzoSplashScreen::CheckAndPlayVideo() {
  if (const QString url = Sdk().SplashVideoUrl(); !url.isEmpty()) {
    if (IsSplashVideoAvailable()) return PlayDownloadedVideo();
    Sdk().DeletePreviousVideoFile();
    Sdk().DownloadMediaViaUrl(this, url, Sdk().SplashVideoLocalStoragePath(), {},
                              [](const QString& error) { Log::Warning("DownloadMediaError  " + error); });
  }
  PlayLocalAnimation();
}

bool BrenzoSplashScreen::IsSplashVideoAvailable() const { return Sdk().CheckSplashVideoAvailable(); }

void BrenzoSplashScreen::DestroyCloneObjects() {
  // Only the children go. The component stays, so that VideoAnimationEnded can still be asked.
  if (_videoEnded) Root().DestroyChildren();
}

void BrenzoSplashScreen::PlayLocalAnimation() {
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::LocalSplashScreen);
  Create<BrenzoSplashAnimation>(Root())->CheckForAnimationCOmpleted([this] { EndSplash(); });
  Analytics().LogOnBoardingBrenzoEvent(EventName::SplashLocalAnimationVideo_reached);
}

void BrenzoSplashScreen::PlayDownloadedVideo() {
  auto* box = Create<BrenzoVideoBox>(Root());
  box->SetVideoData(Sdk().SplashVideoLocalStoragePath());
  box->StartVideo();
  // A damaged file is downloaded again at the next launch.
  box->VideoFailed.Subscribe(this, [] { Sdk().DeletePreviousVideoFile(); });
  box->VideoEnded.Subscribe(this, [this] { EndSplash(); });
}

void BrenzoSplashScreen::EndSplash() {
  // The exchange sets the flag and returns its old value, so the first call goes on to the
  // permission step and a repeated one does nothing.
  if (!std::exchange(_videoEnded, true)) Frame().ShowAndroidPermission();
}

}  // namespace brenzo
