/*
 * Builds the runtime from the fixture's own folder, settings and device, at the start and at each
 * restart.
 */
#include "tests/support/headless/RuntimeTest.h"

#include "engine/core/Random.h"

namespace brenzo {

RuntimeTest::RuntimeTest() {
  device.facts.externalStorageDir = dataDir.filePath("external");
  RestartRuntime();
}

void RuntimeTest::RestartRuntime() {
  // The old runtime is destroyed before the new one is built, so two never share the folder.
  runtime.emplace(RuntimeOptions{.dataDir = dataDir.path(), .settings = settings, .clock = ClockKind::Test}, device);
  Random::Seed(1);
}

}  // namespace brenzo
