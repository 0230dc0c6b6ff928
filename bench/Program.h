#pragma once

#include <QJsonObject>
#include <QProcess>

namespace brenzo {

double ResidentMiB(qint64 processId);

// A program of the build, running in a real window until this object goes.
class Program {
 public:
  // Returns once the program has drawn its first picture. `variables` are "NAME=value" entries for its environment;
  // `input` goes to its standard input at once.
  Program(const QString& name, const QStringList& arguments, const QStringList& variables = {},
          const QByteArray& input = {});
  ~Program();

  double SecondsToFirstPicture() const { return _secondsToFirstPicture; }
  double ResidentMiB() const { return brenzo::ResidentMiB(_process.processId()); }
  // Lets it run, and tells the share of one core that it used meanwhile.
  double RunFor(double seconds);
  // For brenzo-drive, which draws only while it has a command: gives one command and returns the answer.
  QJsonObject Drive(const QString& command);
  // The answer to the next command of those given.
  QJsonObject Answer();
  double CpuSeconds() const;

 private:
  QProcess _process;
  double _secondsToFirstPicture = 0;
};

}  // namespace brenzo
