#pragma once

#include <functional>

#include <QString>

namespace brenzo {

// The engine's log. Information is off unless QT_LOGGING_RULES="brenzo.info=true" is set.
namespace Log {
void Info(const QString& message);
void Warning(const QString& message);
void Error(const QString& message);
// A mistake in the program rather than in its input. It fails the test that provokes it.
void Fault(const QString& message);
}  // namespace Log

// Calls code on behalf of the event loop: an exception ends as a logged fault instead of crossing it.
void CallSafely(const std::function<void()>& call);

}  // namespace brenzo
