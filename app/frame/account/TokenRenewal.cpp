#include "app/frame/account/TokenRenewal.h"

#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

bool IsRefusal(const Failure& failure) {
  constexpr int kFirstServerError = 500;
  return failure.status >= Failure::kBadRequest && failure.status < kFirstServerError;
}

}  // namespace

void TokenRenewal::Renew(Callback onSuccess, Callback onFailure) {
  _callers.push_back({std::move(onSuccess), std::move(onFailure)});
  if (_callers.size() > 1) return;
  Sdk()
      .GetRefreshTokenExtension(Account().RefreshToken())
      .OnSuccess(this, [this](const QString& reply) { Succeed(reply); })
      .OnFailure(this, [this](const Failure&) { AskToLogIn(); });
}

void TokenRenewal::Cancel() {
  _callers.clear();
  _question.EndAll();
  EndAll();
}

void TokenRenewal::AskToLogIn() {
  _question.EndAll();
  PopUp().ShowPopUp(&_question, "ERROR", "YOU NEED TO LOGIN, REFRESH TOKEN EXPIRE TOO", {"LOGIN", [this] { LogIn(); }});
  // Should another pop-up take this one's place, it comes back: the callers are still waiting.
  PopUp().Answered.Subscribe(&_question, [this] { AskToLogIn(); });
}

void TokenRenewal::LogIn() {
  _question.EndAll();
  // Afterwards the overlay is as the screens below last asked: a puzzle that came during the log-in has asked to hide
  // it, and will not ask again. A freeze from before stays with its holder; one that its holder let go of during the
  // log-in is not raised again, since nobody would lower it.
  const auto restoreOverlay = [frozenBefore = WorkingScreen().Hold()] { WorkingScreen().EndHold(frozenBefore); };
  Account()
      .SendStoredLogIn()
      .OnSuccess(this,
                 [this, restoreOverlay](const QString& reply) {
                   restoreOverlay();
                   Succeed(reply);
                 })
      .OnFailure(this, [this, restoreOverlay](const Failure& failure) {
        if (IsRefusal(failure)) return Fail();
        // A lost connection or a backend in trouble says nothing about the account, so it must not cost the family
        // their sign-in.
        restoreOverlay();
        AskToLogIn();
      });
}

void TokenRenewal::Succeed(const QString& reply) {
  Account().SaveDataOnAndroidAppsGroupFolder();
  for (const Caller& caller : std::exchange(_callers, {})) caller.onSuccess(reply);
}

void TokenRenewal::Fail() {
  // The first caller that resets the app cancels the renewal, and so spares the others.
  const Lifetime renewal = Life();
  for (const Caller& caller : std::exchange(_callers, {})) {
    if (renewal.IsAlive()) caller.onFailure("Failure");
  }
}

}  // namespace brenzo
