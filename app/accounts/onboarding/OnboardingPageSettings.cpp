/*
 * Builds a single-column grid of cards from page records, taking each card's text and picture from
 * the record's entry for the device's language.
 */
#include "app/accounts/onboarding/OnboardingPageSettings.h"

#include "app/services/localisation/LocalisationHandler.h"

namespace brenzo {
namespace {

// Languages without a case of their own fall back to US English. The result refers into the record
// passed in, so it must not outlive it.
const PageDataLanguage& InDeviceLanguage(const PageDataLanguages& languages) {
  switch (LocalisationHandler::GetLanguage()) {
    case DeviceLanguage::EN_GB:
      return languages.en_gb;
    case DeviceLanguage::SV:
      return languages.sv;
    case DeviceLanguage::NB:
      return languages.nb;
    case DeviceLanguage::DA:
      return languages.da;
    case DeviceLanguage::ES:
      return languages.es;
    default:
      return languages.en_us;
  }
}

}  // namespace

OnboardingPageSettings::OnboardingPageSettings(const Node& parent, const std::vector<PanelScreen>& entries)
    : Component("app/accounts/onboarding/CardGrid.qml", parent) {
  Root().Set("columns", 1);
  for (const PanelScreen& entry : entries) {
    const PageDataLanguage& content = InDeviceLanguage(entry.languages);
    auto* card = Create<OnBoardingPageSpecific>("app/accounts/onboarding/SubjectCard.qml", Find("Cards"),
                                                "Card" + QString::number(_cards.size()), content.text);
    card->Id = entry.interestid;
    card->SubjectId = entry.subjectId;
    card->LoadPicture(content.imageurl);
    _cards.push_back(card);
  }
}

}  // namespace brenzo
