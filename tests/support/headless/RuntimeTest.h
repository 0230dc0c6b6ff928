#pragma once

#include <optional>

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "engine/runtime/Runtime.h"
#include "tests/support/clock/Pacer.h"
#include "tests/support/headless/FakeDevice.h"
#include "tests/support/headless/LogCapture.h"
#include "tests/support/headless/Printers.h"

namespace brenzo {

// A fixture with a runtime on the test clock, a fake device and an empty data folder.
class RuntimeTest : public testing::Test {
 protected:
  RuntimeTest();

  // A new run on the same data, with `settings` as they are now.
  void RestartRuntime();

  LogCapture log;
  QTemporaryDir dataDir;
  QJsonObject settings;
  FakeDevice device;
  std::optional<Runtime> runtime;
  Pacer clock;
};

}  // namespace brenzo
