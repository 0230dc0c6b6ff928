/*
 * Decides whether to ask for a rating and keeps the answer in the preferences, so that it outlasts
 * the run. CountSession feeds the session count that ShowIfDue compares with the settings. When
 * the prompt is due, either the platform's review or this dialog comes up. The dialog's buttons
 * write the rated mark or the postponement that the next check reads.
 */
#include "app/home/rating/RatePromptDialog.h"

#include "engine/device/Device.h"
#include "engine/scene/Layers.h"
#include "engine/storage/Preferences.h"

namespace brenzo {
namespace {

constexpr char kSessionsKey[] = "RatePrompt_sessions";
constexpr char kPostponedAtKey[] = "RatePrompt_postponedAt";
constexpr char kRatedKey[] = "RatePrompt_rated";

bool IsIos() { return ThisDevice().Facts().platform == Platform::IOS; }

void Postpone() { Prefs().SetString(kPostponedAtKey, QString::number(ThisDevice().Now().toSecsSinceEpoch())); }

// The count limit is inclusive: with a minimum of 3, the third session qualifies. A postponement
// that does not parse counts as second 0 of 1970, so an ordinary cool-down has long passed.
bool IsDue(const RatePromptSettings& settings) {
  const qint64 waited = ThisDevice().Now().toSecsSinceEpoch() - Prefs().GetString(kPostponedAtKey).toLongLong();
  return !Prefs().HasKey(kRatedKey) && Prefs().GetInt(kSessionsKey) >= settings.minSessionCount &&
         waited >= settings.postponeCooldownSeconds;
}

}  // namespace

RatePromptDialog::RatePromptDialog(const RatePromptSettings& settings)
    : Component("app/home/rating/RatePromptDialog.qml", LayerNode(Layer::PopUp)) {
  Find<Label>("Heading").SetText(settings.title);
  Find<Label>("Message").SetText(settings.message);

  const auto rate = Find<Button>("RateButton");
  rate.SetText(settings.rateButtonTitle);
  // The address is copied into the handler, because the settings are only borrowed for the
  // constructor and the press comes later.
  rate.OnClick(this, [this, url = settings.storeUrl] {
    Prefs().SetInt(kRatedKey, 1);
    ThisDevice().OpenUrl(url);
    Destroy();
  });

  const auto postpone = Find<Button>("PostponeButton");
  postpone.SetText(settings.postponeButtonTitle);
  postpone.OnClick(this, [this] {
    Postpone();
    Destroy();
  });
}

void RatePromptDialog::CountSession() { Prefs().SetInt(kSessionsKey, Prefs().GetInt(kSessionsKey) + 1); }

void RatePromptDialog::ShowIfDue(const RatePromptSettings& settings) {
  // A dialog that is still open blocks a second one.
  if (Instance() || !IsDue(settings)) return;
  if (settings.useIosReview && IsIos()) {
    // The platform's own dialog does not tell what the user chose.
    Postpone();
    ThisDevice().LaunchReview();
  } else {
    Create<RatePromptDialog>(settings);
  }
}

QString RatePromptDialog::StoreUrl(const QString& iosAppId, const QString& androidBundleId) {
  return IsIos() ? "itms-apps://itunes.apple.com/app/id" + iosAppId : "market://details?id=" + androidBundleId;
}

}  // namespace brenzo
