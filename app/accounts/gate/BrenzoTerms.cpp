#include "app/accounts/gate/BrenzoTerms.h"

#include "engine/storage/Preferences.h"

namespace brenzo {
namespace {

constexpr char kTermsAccepted[] = "brenzo_termsAccepted";
constexpr char kSkippedSignup[] = "brenzo_skippedSignup";

}  // namespace

BrenzoTerms::BrenzoTerms(const Node& parent) : Component("app/accounts/gate/BrenzoTerms.qml", parent) {
  _acceptButton.OnClick(this, &BrenzoTerms::AcceptTerms);
  _acceptOnlyButton.OnClick(this, &BrenzoTerms::AcceptTerms);
  _declineButton.OnClick(this, &BrenzoTerms::DeclineTerms);
}

void BrenzoTerms::ShowTermsPanel(Action acceptTerms, Action declineTerms) {
  _acceptTerms = std::move(acceptTerms);
  _declineTerms = std::move(declineTerms);
  const bool canDecline = static_cast<bool>(_declineTerms);
  _acceptButton.SetVisible(canDecline);
  _declineButton.SetVisible(canDecline);
  _acceptOnlyButton.SetVisible(!canDecline);
  _termsPanel.Show();
}

void BrenzoTerms::CheckTerms() {
  // Only a stored 0 means that the terms are unconfirmed.
  const bool unconfirmed = Prefs().GetInt(kTermsAccepted, 1) == 0 && Prefs().GetInt(kSkippedSignup) == 0;
  if (unconfirmed && Instance()) Instance()->ShowTermsPanel({}, {});
}

void BrenzoTerms::AcceptTerms() {
  _termsPanel.Hide();
  if (_acceptTerms) return RunIfSet(_acceptTerms);
  Prefs().SetInt(kTermsAccepted, 1);
}

void BrenzoTerms::DeclineTerms() {
  _termsPanel.Hide();
  RunIfSet(_declineTerms);
}

}  // namespace brenzo
