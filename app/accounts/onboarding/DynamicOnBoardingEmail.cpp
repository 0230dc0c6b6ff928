#include "app/accounts/onboarding/DynamicOnBoardingEmail.h"

#include "app/accounts/forms/Forms.h"
#include "app/accounts/gate/BrenzoTerms.h"
#include "app/accounts/onboarding/DynamicOnBoardingManager.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "engine/core/Log.h"

namespace brenzo {

using namespace BrenzoPlayerPrefs;
using namespace DynamicOnBoardingConstant;

DynamicOnBoardingEmail::DynamicOnBoardingEmail(DynamicOnBoardingManager& manager)
    : DynamicOnBoardingPanels(manager, SIGNUPEMAIL, 5) {
  Find<Button>("LoginLink").OnClick(this, [] { Frame().ShowLogin(); });
  _emailText.OnSubmit(this, [this] { OnClickContinue(); });
  _emailText.OnChanged(this, [this] { HideErrorGo(); });
  _checkEmail.OnChanged(this, [this](bool on) { ToggleTerms(on); });
}

void DynamicOnBoardingEmail::EmailScreenData() {
  LoadPagePicture();
  SetLoginText("Onboarding_Purchase_KEY_LOGIN");
  _emailText.SetText(GetStringPrefs(PlayersEmail));
  _checkEmail.SetOn(GetIntPrefs(EmailTerms) == 1 && IsValidEmail(_emailText.Text()));
}

bool DynamicOnBoardingEmail::CheckAddress() {
  if (IsValidEmail(_emailText.Text())) return true;
  const bool empty = _emailText.Text().isEmpty();
  Log::Error(empty ? "EMAIL IS null" : "EMAIL IS WRONG");
  ShowErrorGO(empty ? "Error" : "FormatError");
  return false;
}

void DynamicOnBoardingEmail::OnClickContinue() {
  if (!CheckAddress()) return;
  if (!_checkEmail.IsOn()) return ShowErrorGO("TermsError");
  FillTopBar(panelNumber);
  SavePrefs(PlayersEmail, _emailText.Text());
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::EnterEmailScreen);
  LogVisitorEvent(EventName::EnterEmail_continueClk, {{"entered_email", _emailText.Text()}, {"terms_accepted", true}});
  _manager.StartNow();
}

void DynamicOnBoardingEmail::OnClickBack() {
  GoBack(BrenzoScreenNames::EnterEmailScreen, EventName::EnterEmail_backClk, SUBJECTS, EventName::PickSubject_reached);
  _manager.SubjectPage().HandleSubjectToShow();
}

void DynamicOnBoardingEmail::ToggleTerms(bool on) {
  if (!on) {
    if (IsValidEmail(_emailText.Text())) SavePrefs(EmailTerms, 0);
    return;
  }
  if (!CheckAddress()) return OffToggleButtton();
  HideErrorGo();
  auto* terms = BrenzoTerms::Instance();
  if (GetIntPrefs(EmailTerms) == 1 || !terms) return;
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::EnterEmailScreen);
  LogVisitorEvent(EventName::TermsConditions_reached);
  terms->ShowTermsPanel(Guard([this] { AnswerTerms(true); }), Guard([this] { AnswerTerms(false); }));
}

void DynamicOnBoardingEmail::AnswerTerms(bool accepted) {
  accepted ? SavePrefs(EmailTerms, 1) : OffToggleButtton();
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::TermsConditionScreen);
  LogVisitorEvent(accepted ? EventName::TermsConditions_selection_yes : EventName::TermsConditions_selection_no);
}

}  // namespace brenzo
