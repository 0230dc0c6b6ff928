/*
 * Builds one onboarding card from a QML template and connects its picture and its toggle. The page
 * that creates a card fills in its ids and gives it a handler through OnChosen.
 */
#include "app/accounts/onboarding/OnBoardingPageSpecific.h"

#include "app/accounts/onboarding/DynamicOnBoardingConstant.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/downloads/BrenzoDownloadHandler.h"

namespace brenzo {

OnBoardingPageSpecific::OnBoardingPageSpecific(const QString& cardTemplate, const Node& parent, const QString& name,
                                               const QString& title)
    : Component(cardTemplate, parent), Title(title) {
  Root().SetName(name);
  Root().Set("text", title);
  using DynamicOnBoardingConstant::SelectedSubjectId;
  // Makes sure some subject is stored as soon as any card exists: 0 becomes 1, which is also a
  // card's default SubjectId. An earlier choice is kept.
  if (BrenzoPlayerPrefs::GetIntPrefs(SelectedSubjectId) == 0) BrenzoPlayerPrefs::SavePrefs(SelectedSubjectId, 1);
}

void OnBoardingPageSpecific::LoadPicture(const QString& url) {
  LoadOnboardingPicture(this, url, Find<Picture>("Image"));
}

void OnBoardingPageSpecific::OnChosen(std::function<void()> handler) {
  CardToggle().OnChanged(this, [handler = std::move(handler)](bool on) {
    // Switching off is ignored, so when the choice moves between cards only the newly chosen one's
    // handler runs.
    if (on) handler();
  });
}

void LoadOnboardingPicture(const Owner* owner, const QString& url, const Picture& picture) {
  constexpr int kPictureVersion = 1;
  // The picture is captured by value because callers pass the temporary result of Find, which is
  // gone before the download ends.
  Downloads().LoadImage(owner, url, kPictureVersion, [picture](const QImage& image) {
    BrenzoSetupController::AssignScreenImagesOnBoarding(picture, image);
  });
}

}  // namespace brenzo
