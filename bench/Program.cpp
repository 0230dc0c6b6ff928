/*
 * Measures other programs from outside: it starts one as a child process, reads its output and
 * takes its memory and processor time from /proc. The constructor blocks until the first picture
 * is announced, so the methods can count on a program that has drawn. Drive and Answer then
 * exchange lines with it over the same pipes, while RunFor only lets time pass between two
 * readings of CpuSeconds.
 */
#include "bench/Program.h"

#include <stdexcept>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>

#include "engine/storage/Files.h"

namespace brenzo {
namespace {

// Fields count from 0 and are split at single spaces; one past the end reads as 0.
double StatisticOf(qint64 processId, const char* file, int field) {
  return Files::Read(QString("/proc/%1/%2").arg(processId).arg(file)).value().split(' ').value(field).toDouble();
}

}  // namespace

// The kernel counts pages: 25600 pages of 4096 bytes make 100 MiB.
double ResidentMiB(qint64 processId) {
  constexpr int kResidentPages = 1;
  return StatisticOf(processId, "statm", kResidentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Program::Program(const QString& name, const QStringList& arguments, const QStringList& variables,
                 const QByteArray& input) {
  auto environment = QProcessEnvironment::systemEnvironment();
  // Removed before `variables` are added, so a caller can still set one of these, as with
  // QT_QPA_PLATFORM=xcb.
  for (const char* testOnly : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RENDER_LOOP", "QML_DISABLE_DISK_CACHE"}) {
    environment.remove(testOnly);
  }
  environment.insert("QT_LOGGING_RULES", "brenzo.info=true");
  for (const QString& entry : variables) environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
  _process.setProcessEnvironment(environment);
  // The empty window announces its picture on standard error, which readAll would not see
  // unmerged.
  _process.setProcessChannelMode(QProcess::MergedChannels);

  QElapsedTimer launch;
  launch.start();
  _process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
  _process.write(input);
  // The output is gathered, since the text may arrive split over two reads.
  for (QByteArray output; !output.contains("The first picture"); output += _process.readAll()) {
    if (!_process.waitForReadyRead())
      throw std::runtime_error(name.toStdString() + " drew nothing (" + _process.errorString().toStdString() +
                               "): " + output.toStdString());
  }
  _secondsToFirstPicture = static_cast<double>(launch.nsecsElapsed()) / 1e9;
}

Program::~Program() {
  _process.kill();
  _process.waitForFinished();
}

// Divides by the time that really passed: 0.5 s of processor time in 10 s gives 0.05.
double Program::RunFor(double seconds) {
  const double before = CpuSeconds();
  QElapsedTimer running;
  running.start();
  // A program that stops meanwhile has no share to tell; the wait may also end a little late.
  if (_process.waitForFinished(static_cast<int>(seconds * 1000))) throw std::runtime_error("the program stopped");
  const double after = CpuSeconds();
  return (after - before) / (static_cast<double>(running.nsecsElapsed()) / 1e9);
}

// Answers are matched by order alone, so those to earlier input must be read first.
QJsonObject Program::Drive(const QString& command) {
  _process.write((command + '\n').toUtf8());
  return Answer();
}

QJsonObject Program::Answer() {
  constexpr int kPatienceMilliseconds = 120'000;
  while (true) {
    while (!_process.canReadLine()) {
      if (!_process.waitForReadyRead(kPatienceMilliseconds)) throw std::runtime_error("no answer");
    }
    // The log shares the output.
    const QJsonObject answer = QJsonDocument::fromJson(_process.readLine()).object();
    if (!answer.contains("ok")) continue;
    if (!answer["ok"].toBool()) throw std::runtime_error(answer["error"].toString().toStdString());
    return answer;
  }
}

double Program::CpuSeconds() const {
  constexpr int kUserTicks = 13;
  constexpr int kSystemTicks = 14;
  const qint64 id = _process.processId();
  return (StatisticOf(id, "stat", kUserTicks) + StatisticOf(id, "stat", kSystemTicks)) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace brenzo
