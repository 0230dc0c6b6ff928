/*
 * Turns the outcome of an operation into what the user sees: a notice raised through BrenzoError,
 * a request to hide the overlay, or both. Info handlers pass their text on to the user. Error
 * handlers never show the message they receive; they log it, replace it with a fixed text or drop
 * it. No state is kept here, so the handlers can run in any order.
 */
#include "app/frame/notices/BrenzoErrorHandler.h"

#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "engine/core/Log.h"
#include "sdk/core/BrenzoError.h"

namespace brenzo::BrenzoErrorHandler {
namespace {

// Callers carry on after this, for instance to hide the overlay, so the call must return despite
// its name.
void Inform(const QString& message) { BrenzoError::ThrowBrenzoError(message, "", false); }

// On the main thread a frozen overlay stays up through this request.
void HideOverlay() { WorkingScreen().ToggleWorkingScreen(false); }

void InformAndHide(const QString& message) {
  Inform(message);
  HideOverlay();
}

void EscapeAndHide() {
  // The panels are requested before the overlay is told to hide, so that they are there when it
  // goes. Away from the main thread this line does nothing; the toggle that follows then runs
  // ThreadAction or, without one, this same escape on the main loop.
  WorkingScreen().TryToLoadDefaultEscapeMethod();
  HideOverlay();
}

}  // namespace

void OnDownloadAssetbundleInfo(const QString& message) { Inform(message); }
void OnDownloadAssetbundleError(const QString&, const Table&) {}

void OnSetPlayerSubtopicInfo(const QString& message) {
  Log::Info(message);
  Inform(message);
}

void OnSetPlayerSubtopicError(const QString& message, const Table&) { Log::Info(message); }
void OnLoginWithPlayerInfo(const QString& message) { InformAndHide(message); }
void OnLoginWithPlayerError(const QString&, const Table&) { HideOverlay(); }
void OnRegisterNewPlayerInfo(const QString& message) { InformAndHide(message); }
void OnRegisterNewPlayerError(const QString&, const Table&) { InformAndHide("Player registration failed."); }
void OnUpdatePlayerFromQuestionsInfo(const QString& message) { Inform(message); }
void OnUpdatePlayerFromQuestionsError(const QString&, const Table&) {}
void OnSkipSignupInfo(const QString& message) { InformAndHide(message); }
void OnSkipSignupError(const QString&, const Table&) { InformAndHide("Failed to skip signup."); }
void OnResetPasswordInfo(const QString& message) { InformAndHide(message); }
void OnResetPasswordError(const QString&, const Table&) { InformAndHide("Failed to reset password."); }
void OnUpdateUserInfo(const QString& message) { InformAndHide(message); }
void OnUpdateUserError(const QString&, const Table&) { InformAndHide("Updating player profile failed."); }

void OnRegisterUserInfo(const QString& message) {
  Inform(message);
  // Lifts a freeze as well, which HideOverlay would leave in place on the main thread.
  WorkingScreen().Release();
}

// Shares the Info path, so a failed registration releases the overlay too.
void OnRegisterUserError(const QString&, const Table&) { OnRegisterUserInfo("Account registration failed."); }

void OnLoginUserInfo(const QString& message) {
  Log::Info(message);
  InformAndHide(message);
}

void OnLoginUserError(const QString&, const Table&) {
  Inform("Account login failed.");
  EscapeAndHide();
}

void OnDownloadSubtopicsInfo(const QString& message) { Inform(message); }
void OnDownloadSubtopicsError(const QString&, const Table&) { EscapeAndHide(); }

}  // namespace brenzo::BrenzoErrorHandler
