#pragma once

#include "sdk/manager/SdkCall.h"

// What screens do about a failed request, so that the busy overlay never stays and the user always hears why.
namespace brenzo {

inline constexpr char kConnectionAdvice[] = "Please check your internet connection";

// The reply's "Message", or a general one.
QString MessageOf(const Failure& failure);

// Releases the overlay and shows that message in the one-button pop-up.
void ShowFailNotice(const Failure& failure);

// Releases the overlay and raises the connection advice as an information error.
void ReportFailure(const QString& step, const Failure& failure);

// For a request that the user can do without.
void LogFailure(const QString& step, const Failure& failure);

}  // namespace brenzo
