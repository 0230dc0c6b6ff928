/*
 * Answers for the device out of the settings, the system and the data folder. The facts are
 * settled in the constructor. A permission counts as granted while a file with its name exists,
 * which RequestPermission writes when the user allows it. Opened addresses, vibrations, reviews
 * and analytics go through Append, one JSON object per line.
 */
#include "engine/desktop/DesktopDevice.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInformation>
#include <QUrl>

#include "engine/scene/Layers.h"
#include "engine/storage/Files.h"

namespace brenzo {
namespace {

constexpr char kAnalyticsFile[] = "analytics.jsonl";
constexpr char kDeviceFile[] = "device.jsonl";
// 8 MiB, after which Append starts a new file.
constexpr qint64 kLargestSinkBytes = 8 << 20;

QString LocaleFrom(const QJsonObject& settings) {
  QString locale = settings["DeviceLocale"].toString();
  if (locale.isEmpty()) locale = QLocale::system().name();
  // "de_DE" becomes "de-DE"; the C and POSIX locales name no language, so they count as American
  // English.
  return locale == "C" || locale == "POSIX" ? "en-US" : locale.replace('_', '-');
}

bool UsesServerOnThisMachine(const QJsonObject& settings) {
  const QString host = QUrl(settings["LocalServerUrl"].toString()).host();
  return settings["LocalHost"].toBool() && !settings["TestServerEnabled"].toBool() &&
         (host == "localhost" || QHostAddress(host).isLoopback());
}

}  // namespace

// The external folder is built from the member, since the parameter has been moved from by then.
// This relies on _dataDir being declared before _facts.
DesktopDevice::DesktopDevice(QString dataDir, const QJsonObject& settings, const QString& launchLink)
    : _dataDir(std::move(dataDir)),
      _facts{.platform = settings["DevicePlatform"] == "iOS" ? Platform::IOS : Platform::Android,
             .apiLevel = settings["DeviceApiLevel"].toInt(),
             .locale = LocaleFrom(settings),
             .operatingSystem = QSysInfo::prettyProductName(),
             .model = "Desktop " + QSysInfo::currentCpuArchitecture(),
             .uniqueId = QSysInfo::machineUniqueId(),
             .externalStorageDir = _dataDir + "/external",
             .launchLink = launchLink},
      _serverIsLocal(UsesServerOnThisMachine(settings)) {
  // A backend on this machine is within reach with no network at all.
  if (_serverIsLocal || !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) return;
  // With _connections as its context, the connection ends when this device is destroyed, so the
  // captured `this` can't dangle.
  QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, &_connections,
                   [this] { ReachabilityChanged.Raise(IsReachable()); });
}

bool DesktopDevice::IsReachable() const {
  const QNetworkInformation* network = QNetworkInformation::instance();
  // Without a loaded backend the instance is null and the network counts as reachable. So does an
  // unknown state: it takes a definite Disconnected to say no.
  return _serverIsLocal || !network || network->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool DesktopDevice::IsPermissionGranted(const QString& permission) const {
  return QFile::exists(GrantFile(permission));
}

Future<PermissionAnswer> DesktopDevice::RequestPermission(const QString& permission) {
  const Future<PermissionAnswer> future;
  const Node dialog = Node::Load("engine/desktop/PermissionDialog.qml", LayerNode(Layer::System));
  // Captures by reference because it is used up within this call; the click handler outlives the
  // call and so takes copies.
  const auto answerWith = [&](const QString& button, PermissionAnswer answer) {
    dialog.Find<Button>(button).OnClick(this, [this, dialog, future, permission, answer] {
      // The grant is on disk before the future resolves, so whoever gets the answer finds
      // IsPermissionGranted in agreement. Neither kind of denial is recorded.
      if (answer == PermissionAnswer::Granted) Files::Write(GrantFile(permission), {});
      dialog.Destroy();
      future.Resolve(answer);
    });
  };
  answerWith("AllowButton", PermissionAnswer::Granted);
  answerWith("DenyButton", PermissionAnswer::Denied);
  answerWith("NeverButton", PermissionAnswer::DeniedAndDontAskAgain);
  return future;
}

void DesktopDevice::OpenUrl(const QString& url) {
  Append(kDeviceFile, {{"action", "open"}, {"url", url}});
  QDesktopServices::openUrl(QUrl(url));
}

void DesktopDevice::SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void DesktopDevice::Vibrate() { Append(kDeviceFile, {{"action", "vibrate"}}); }

Future<bool> DesktopDevice::LaunchReview() {
  Append(kDeviceFile, {{"action", "review"}});
  return Soon(true);
}

void DesktopDevice::LogAnalyticsEvent(const QString& name, const AnalyticsParameters& parameters) {
  QJsonArray pairs;
  // An array of pairs keeps the parameters' order and any repeated names, which a JSON object
  // would lose.
  for (const auto& [key, value] : parameters) pairs.append(QJsonArray{key, value});
  Append(kAnalyticsFile, {{"event", name}, {"parameters", pairs}});
}

void DesktopDevice::SetAnalyticsProperty(const QString& name, const QString& value) {
  Append(kAnalyticsFile, {{"property", name}, {"value", value}});
}

QString DesktopDevice::GrantFile(const QString& permission) const { return _dataDir + "/permissions/" + permission; }

void DesktopDevice::Append(const QString& fileName, QJsonObject line) const {
  QFile file(_dataDir + '/' + fileName);
  // Checked before writing, so a file may pass the limit by its last line. One older file is kept.
  if (file.size() > kLargestSinkBytes) {
    const QString older = file.fileName() + ".old";
    // QFile::rename doesn't overwrite, so the previous older file has to go first.
    QFile::remove(older);
    QFile::rename(file.fileName(), older);
  }
  line.insert("time", Now().toString(Qt::ISODateWithMs));
  // After a rename, `file` still has the original name, so opening it creates a new file. If it
  // can't be opened, the line is dropped.
  if (file.open(QIODevice::Append)) file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

}  // namespace brenzo
