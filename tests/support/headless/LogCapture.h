#pragma once

#include <QStringList>

namespace brenzo {

// Collects the log, at every level, while it exists. A fault, or any warning from Qt or QML, fails the running test.
// Set BRENZO_TEST_LOG=1 to see the lines as well.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  QStringList Lines() const;
  bool Contains(const QString& text) const { return Lines().join('\n').contains(text); }
  // For a test that provokes faults on purpose: hands them over, so that they do not fail it.
  QStringList TakeFaults();
};

}  // namespace brenzo
