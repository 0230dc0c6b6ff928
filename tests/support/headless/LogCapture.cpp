#include "tests/support/headless/LogCapture.h"

#include <iostream>
#include <mutex>

#include <QLoggingCategory>
#include <gtest/gtest.h>

namespace brenzo {
namespace {

std::mutex mutex;
QStringList lines;
QStringList faults;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const std::lock_guard lock(mutex);
  lines.append(message);
  const bool isWarning = type != QtDebugMsg && type != QtInfoMsg;
  const QByteArray category = context.category;
  if (isWarning &&
      (category == "brenzo.fault" || category == "qml" || category == "qt.svg" || message.contains(".qml"))) {
    faults.append(message);
  }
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
