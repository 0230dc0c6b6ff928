#pragma once

#include "sdk/core/Json.h"
#include "sdk/manager/Callbacks.h"

namespace brenzo {

// The legacy operations report through two callbacks. This one carries a message for the user.
using InfoHandler = TextHandler;
// The details are a text, or a table with the reply's text under "www.text" and its error under "www.error".
using ErrorHandler = std::function<void(const QString& description, const JsonValue& details)>;

inline constexpr const char* kCheckYourConnection = "Please check your internet connection.";

// The preferences that the legacy operations write.
namespace LegacyKeys {
inline constexpr const char* kPlayerId = "brenzo_playerId";
inline constexpr const char* kTermsAccepted = "brenzo_termsAccepted";
inline constexpr const char* kSkippedSignup = "brenzo_skippedSignup";
// Followed by the player's id.
inline constexpr const char* kAvatarPrefix = "brenzoavatar_";
}  // namespace LegacyKeys

}  // namespace brenzo
