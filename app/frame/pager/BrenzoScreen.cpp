/*
 * Prepares one page of the pager on construction: it starts a timer for the hand and a download
 * for the picture, and each finishes later on its own.
 */
#include "app/frame/pager/BrenzoScreen.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/services/downloads/BrenzoDownloadHandler.h"
#include "app/services/localisation/LocalisationHandler.h"

namespace brenzo {
namespace {

constexpr double kHandDelaySeconds = 2;
constexpr int kPictureVersion = 1;

}  // namespace

BrenzoScreen::BrenzoScreen(Node root, AllScreens kind, const QString& onBoardingKey)
    : Component(std::move(root)), screenType(kind) {
  if (const Node hand = Root().TryFind("Hand")) After(kHandDelaySeconds, [hand] { hand.Show(); });
  // The picture item is looked up now and captured by value, so the callback needs no lookup.
  Downloads().LoadImage(this, Localise(onBoardingKey), kPictureVersion,
                        [picture = Find<Picture>("Image")](const QImage& image) {
                          BrenzoSetupController::AssignScreenImagesOnBoarding(picture, image);
                        });
}

}  // namespace brenzo
