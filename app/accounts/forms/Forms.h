#pragma once

#include "app/accounts/Action.h"
#include "app/services/analytics/EventName.h"
#include "app/services/analytics/EventParameters.h"
#include "engine/scene/Controls.h"

// What the account screens have in common.
namespace brenzo {

inline constexpr int kShortestPassword = 6;

bool IsValidEmail(const QString& text);

// Marks the field if it is empty, and tells whether it holds anything.
bool RequireText(const Field& field);
// Has typing clear the field's mark.
void UnmarkOnInput(const Owner* owner, const Field& field);
// Has the field's eye reveal and conceal the password; `onPressed` may be empty.
void BindEye(const Owner* owner, const Field& passwordField, Action onPressed = {});

// The one-button pop-up under the usual header.
void ShowNotice(const Owner* owner, const QString& keyOrText, Action onOk = {});

// An analytics event from a user who may have no account yet.
void LogVisitorEvent(EventName event, const EventParameters& parameters = {});

}  // namespace brenzo
