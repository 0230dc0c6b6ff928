/*
 * Declares an Info and an Error callback for each operation. They are free functions without
 * state, so they can be handed over as plain function pointers and need no owner that outlives the
 * operation.
 */
#pragma once

#include <QString>

#include "sdk/core/Json.h"

// Callbacks for the facades' older operations: they tell the user and hide the busy overlay.
namespace brenzo::BrenzoErrorHandler {

using Table = JsonValue;

// Leaves the overlay alone, and its Error counterpart does nothing at all.
void OnDownloadAssetbundleInfo(const QString& message);
void OnDownloadAssetbundleError(const QString& message, const Table& details);
void OnSetPlayerSubtopicInfo(const QString& message);
// Only logs the message; the user is not told.
void OnSetPlayerSubtopicError(const QString& message, const Table& details);
void OnLoginWithPlayerInfo(const QString& message);
// Asks the overlay to hide without telling the user anything.
void OnLoginWithPlayerError(const QString& message, const Table& details);
void OnRegisterNewPlayerInfo(const QString& message);
void OnRegisterNewPlayerError(const QString& message, const Table& details);
void OnUpdatePlayerFromQuestionsInfo(const QString& message);
void OnUpdatePlayerFromQuestionsError(const QString& message, const Table& details);
void OnSkipSignupInfo(const QString& message);
void OnSkipSignupError(const QString& message, const Table& details);
void OnResetPasswordInfo(const QString& message);
void OnResetPasswordError(const QString& message, const Table& details);
void OnUpdateUserInfo(const QString& message);
void OnUpdateUserError(const QString& message, const Table& details);
// Releases the overlay even if it is frozen, as its Error counterpart does.
void OnRegisterUserInfo(const QString& message);
void OnRegisterUserError(const QString& message, const Table& details);
void OnLoginUserInfo(const QString& message);
// Also tries to bring back the default registration panels, as OnDownloadSubtopicsError does.
void OnLoginUserError(const QString& message, const Table& details);
void OnDownloadSubtopicsInfo(const QString& message);
void OnDownloadSubtopicsError(const QString& message, const Table& details);

}  // namespace brenzo::BrenzoErrorHandler
