#pragma once

#include <exception>
#include <utility>
#include <vector>

#include <QString>

#include "sdk/core/Json.h"

namespace brenzo {

struct BrenzoError;

enum class BrenzoLogType { Error, Warning, Debug, Verbose };

// The SDK's levelled log, over the engine's. Never hand it a password, a token or a request's body.
namespace BrenzoLog {

BrenzoLogType CurrentLogLevel();
// Takes a level's name in any case. An empty name means Debug; an unknown one changes nothing.
void SetLogLevel(const QString& name);

// Writes the text when its level is at or below the current one.
void write(const QString& text, BrenzoLogType level);
void write(const std::exception& exception);
void write(const BrenzoError& error);

// {a=1,b=2}
QString DictToString(const JsonValue& table);
// { "a" = "1", "b" = "2" }
QString DictToString(const std::vector<std::pair<QString, QString>>& texts);

}  // namespace BrenzoLog
}  // namespace brenzo
