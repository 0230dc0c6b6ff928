#pragma once

#include "app/accounts/Action.h"
#include "engine/scene/Component.h"

namespace brenzo {

// Asks the grown-up to accept the terms of use.
class BrenzoTerms : public Component, public Singleton<BrenzoTerms> {
 public:
  explicit BrenzoTerms(const Node& parent);

  // Without a decline action there is only a button to accept. Without an accept action the panel stores the
  // acceptance itself.
  void ShowTermsPanel(Action acceptTerms, Action declineTerms);
  // Opens the panel, if there is one, when the account has yet to confirm the terms.
  static void CheckTerms();

 private:
  void AcceptTerms();
  void DeclineTerms();

  Node _termsPanel = Find("TermsPanel");
  Button _acceptButton = _termsPanel.Find<Button>("Panel/TermsYesButton");
  Button _declineButton = _termsPanel.Find<Button>("Panel/TermsNoButton");
  Button _acceptOnlyButton = _termsPanel.Find<Button>("Panel/TermsYesOnlyButton");
  Action _acceptTerms;
  Action _declineTerms;
};

}  // namespace brenzo
