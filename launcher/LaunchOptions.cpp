/*
 * Turns the command line into the options of a run. The flags are parsed first, then the settings
 * files are merged and laid over the built-in settings, and last the data folder is chosen, made
 * if needed and checked. Problems found on the way go through Reject, whose exception carries the
 * text for the user.
 */
#include "launcher/LaunchOptions.h"

#include <stdexcept>

#include <QDir>
#include <QJsonDocument>
#include <QStandardPaths>

#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace brenzo {
namespace {

[[noreturn]] void Reject(const QString& reason) { throw std::invalid_argument(reason.toStdString()); }

QJsonObject ReadSettingsFile(const QString& path) {
  const auto content = Files::Read(path);
  if (!content) Reject("cannot read the settings file " + path);
  QJsonParseError error;
  const auto document = QJsonDocument::fromJson(*content, &error);
  if (error.error != QJsonParseError::NoError) {
    Reject(QString("%1 is not JSON: %2 at byte %3").arg(path, error.errorString()).arg(error.offset));
  }
  if (!document.isObject()) Reject(path + " must hold a JSON object");
  return document.object();
}

// Later files win, and only whole top-level members are replaced: {"A": 1, "B": 2} followed by
// {"B": 3} gives A = 1 and B = 3, while a nested object is swapped as a whole. No files give an
// empty object, which changes nothing.
QJsonObject ReadSettingsFiles(const QStringList& paths) {
  QVariantMap merged;
  for (const QString& path : paths) merged.insert(ReadSettingsFile(path).toVariantMap());
  return QJsonObject::fromVariantMap(merged);
}

QString KindOf(const QJsonValue& value) {
  if (value.isBool()) return "true or false";
  if (value.isDouble()) return "a number";
  return value.isString() ? "a text" : "a list";
}

}  // namespace

// The built-in settings decide which names exist and which JSON type each has. If their text is
// missing or cannot be parsed, they become an empty object, and the platform check at the end
// refuses that even when the overlay is empty.
QJsonObject SettingsWith(const QJsonObject& overlay) {
  if (!Resources::Mount()) Reject("the app's resources are missing: " + Resources::RenderedFile("resources.rcc"));
  QJsonObject settings =
      QJsonDocument::fromJson(Resources::ReadText("Brenzo/BrenzoSettings").value_or("").toUtf8()).object();
  for (const QString& name : overlay.keys()) {
    const QJsonValue builtIn = settings.value(name);
    if (builtIn.isUndefined()) Reject("there is no setting \"" + name + '"');
    // Compares JSON types, so 1 and 1.5 are both numbers, but "1" or true does not pass for one.
    if (builtIn.type() != overlay[name].type()) Reject("the setting \"" + name + "\" must be " + KindOf(builtIn));
    settings[name] = overlay[name];
  }
  // Comes after the overlay, so that it judges the value that the run will really use.
  if (const QJsonValue platform = settings.value("DevicePlatform"); platform != "Android" && platform != "iOS") {
    Reject(R"(the setting "DevicePlatform" must be "Android" or "iOS")");
  }
  return settings;
}

LaunchOptions ReadLaunchOptions(QCommandLineParser& parser, const QStringList& arguments) {
  const QCommandLineOption dataDir("data-dir", "Keep all data, protected and external storage included, in DIR.",
                                   "DIR");
  const QCommandLineOption settings("settings", "Lay the JSON object in FILE over the settings. May be repeated.",
                                    "FILE");
  const QCommandLineOption help({"h", "help"}, "Show this help.");
  parser.addOptions({dataDir, settings, help});
  parser.addPositionalArgument("link", "A dynamic link to open the app with.", "[link]");
  if (!parser.parse(arguments)) Reject(parser.errorText());
  // showHelp prints the text and ends the process, so nothing below runs and no data folder is
  // made.
  if (parser.isSet(help)) parser.showHelp();

  LaunchOptions options{.link = parser.positionalArguments().value(0)};
  // Accepts the first argument only if it contains "://", and later ones only if they repeat it.
  // Without arguments the link stays empty and the loop does nothing.
  for (const QString& argument : parser.positionalArguments()) {
    if (argument != options.link || !argument.contains("://")) Reject("unexpected argument " + argument);
  }
  options.runtime.settings = SettingsWith(ReadSettingsFiles(parser.values(settings)));
  if (parser.isSet(dataDir)) {
    // Made absolute, so that the folder stays the same if the working directory changes later.
    options.runtime.dataDir = QDir(parser.value(dataDir)).absolutePath();
  } else {
    options.runtime.dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/brenzo";
    // The key ring is asked for with the default folder only; with --data-dir the option keeps its
    // initial value.
    options.runtime.keyRing = ProtectedStorage::KeyRing::Use;
  }
  // A folder that the app makes is for the owner alone; one that the user gave is left as it is.
  const bool isThere = QFileInfo(options.runtime.dataDir).isDir() ||
                       Files::MakeFolder(options.runtime.dataDir, Files::Access::OwnerOnly);
  if (!isThere || !QFileInfo(options.runtime.dataDir).isWritable()) {
    Reject("cannot write to the data folder " + options.runtime.dataDir);
  }
  return options;
}

}  // namespace brenzo
