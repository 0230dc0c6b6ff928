#include "tests/support/headless/LogCapture.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <mutex>

#include <QLoggingCategory>
#include <gtest/gtest.h>

namespace brenzo {
namespace {

std::mutex mutex;
QStringList lines;
QStringList faults;

// What a machine with fewer services than a family's says of itself, which nothing in the app can mend.
constexpr std::array kMachineLines = {
    // A user with no runtime folder of their own, as on a build server.
    "QStandardPaths: XDG_RUNTIME_DIR not set",
    // No sound server to play to.
    "PulseAudioService: pa_context_connect() failed",
};

// Any warning but the app's own notes: from Qt, QML or a script, or one that names a template.
bool IsFault(QtMsgType type, const QByteArray& category, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return false;
  if (category == "brenzo" && !message.contains(".qml")) return false;
  return std::none_of(kMachineLines.begin(), kMachineLines.end(),
                      [&](const char* line) { return message.startsWith(QLatin1String(line)); });
}

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const std::lock_guard lock(mutex);
  lines.append(message);
  if (IsFault(type, context.category, message)) faults.append(message);
  if (type == QtFatalMsg || qEnvironmentVariableIsSet("BRENZO_TEST_LOG")) std::cerr << message.toStdString() << '\n';
}

}  // namespace

LogCapture::LogCapture() {
  QLoggingCategory::setFilterRules("brenzo.info=true");
  qInstallMessageHandler(Record);
}

LogCapture::~LogCapture() {
  qInstallMessageHandler(nullptr);
  QStringList untaken = TakeFaults();
  untaken.removeDuplicates();
  for (const QString& fault : untaken) ADD_FAILURE() << fault.toStdString();
  // A worker may still be in the middle of a line.
  const std::lock_guard lock(mutex);
  lines.clear();
}

QStringList LogCapture::Lines() const {
  const std::lock_guard lock(mutex);
  return lines;
}

QStringList LogCapture::TakeFaults() {
  const std::lock_guard lock(mutex);
  return std::exchange(faults, {});
}

}  // namespace brenzo
