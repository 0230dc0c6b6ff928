/*
 * Sets up the landing panel with its decoration, mascot, videos and tutorial, and keeps the mascot
 * at home. The mascot is shared with other screens, so it is fetched back at each showing, and
 * replaced if it has been destroyed. The opening and closing of the lists is left to the base
 * class.
 */
#include "app/home/landing/HomeGameScreen.h"

#include "app/home/effects/ImageBlinker.h"
#include "app/home/effects/ParticleSimpleUI.h"
#include "app/home/effects/RotatingBackground.h"
#include "app/home/landing/TutorialManager.h"
#include "app/home/mascots/Mascots.h"
#include "app/home/videos/VideoContent.h"
#include "app/home/videos/VideoPlayerController.h"
#include "app/services/analytics/AnalyticsHandler.h"

namespace brenzo {

void HomeGameScreen::OnCreate() {
  Decorate();
  ReclaimMascot();
  // RemoveVideoTiles uses this pointer unchecked, so it must not be called before OnCreate.
  _videoContent = Create<VideoContent>(VideosList(), *this);
  Create<VideoPlayerController>(VideosList());
  _tutorial = Create<TutorialManager>(*this);
}

void HomeGameScreen::OnShown() {
  ReclaimMascot();
  // The tutorial begins at the first showing only.
  if (!std::exchange(_started, true)) _tutorial->Begin();
}

void HomeGameScreen::Decorate() const {
  Create<Pim::RotatingBackground>(Find("Rays"));
  Create<ImageBlinker>(Find("Twinkle"), QStringList{"Art/star", "Art/sparkle"});
  Create<ParticleSimpleUI>(Find("ParticlesHolder"), QStringList{"Art/heart", "Art/sparkle", "Art/star"});
}

// Question screens borrow the mascot, and may be destroyed while they have it.
void HomeGameScreen::ReclaimMascot() {
  const Node place = Find("MascotOldPos");
  auto* mascots = Mascots::Instance();
  if (mascots && !mascots->Root().IsBeingDestroyed()) {
    // A mascot already somewhere in this panel is left where it is.
    if (!Root().TryFind("Mascots")) mascots->Root().SetParent(place);
    return;
  }
  mascots = Create<Mascots>(place);
  mascots->SetRandomMascot();
  mascots->SetCharecterState(MascotAnimation::Idle);
  // The replacement waits for a later turn, so that it is not made in the middle of the old
  // mascot's event.
  mascots->Abandoned.Subscribe(this, [this] { After(0, [this] { ReclaimMascot(); }); });
}

void HomeGameScreen::CloseContent() {
  HomeGameScreenTweens::CloseContent();
  // These are plain pointers; clearing them does not delete the tiles.
  videoIcons.clear();
}

void HomeGameScreen::RemoveVideoTiles() { _videoContent->DeleteChilds(); }

void HomeGameScreen::SentEvents(EventName event, const EventParameters& parameters) {
  Analytics().LogBrenzoEvent(event, parameters);
}

}  // namespace brenzo
