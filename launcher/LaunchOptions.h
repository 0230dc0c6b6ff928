#pragma once

#include <QCommandLineParser>
#include <QJsonObject>

#include "engine/runtime/Runtime.h"

namespace brenzo {

// What the command line and the settings file say about a run.
struct LaunchOptions {
  RuntimeOptions runtime;
  // The dynamic link with which the app is opened, if any.
  QString link;
};

// Adds the app's flags to `parser` and reads `arguments`. Throws std::invalid_argument, with a message for the user,
// on a bad flag or file.
LaunchOptions ReadLaunchOptions(QCommandLineParser& parser, const QStringList& arguments);

// The built-in settings with `overlay` laid over them. Throws std::invalid_argument on an unknown or ill-typed one.
QJsonObject SettingsWith(const QJsonObject& overlay);

}  // namespace brenzo
