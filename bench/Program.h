#pragma once

#include <QProcess>

namespace brenzo {

double ResidentMiB(qint64 processId);

// A program of the build, running in a real window until this object goes.
class Program {
 public:
  // Returns once the program has drawn its first picture.
  Program(const QString& name, const QStringList& arguments);
  ~Program();

  double SecondsToFirstPicture() const { return _secondsToFirstPicture; }
  double ResidentMiB() const { return brenzo::ResidentMiB(_process.processId()); }
  // Lets it run, and tells the share of one core that it used meanwhile.
  double RunFor(double seconds);

 private:
  double CpuSeconds() const;

  QProcess _process;
  double _secondsToFirstPicture = 0;
};

}  // namespace brenzo
