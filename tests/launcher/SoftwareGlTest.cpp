/*
 * Checks that LimitSoftwareGlThreads sets the variable to the core count or the cap, whichever is
 * smaller, and keeps a value that is already there.
 */
#include <algorithm>
#include <thread>

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "launcher/SoftwareGl.h"

namespace brenzo {
namespace {

constexpr char kThreads[] = "LP_NUM_THREADS";

TEST(SoftwareGl, DrawsWithAtMostSixThreadsUnlessTheUserSetsHowMany) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  qunsetenv(kThreads);
  LimitSoftwareGlThreads();
  EXPECT_EQ(qEnvironmentVariableIntValue(kThreads), std::min(cores, static_cast<int>(kMostSoftwareGlThreads)));

  qputenv(kThreads, "12");
  LimitSoftwareGlThreads();
  EXPECT_EQ(qgetenv(kThreads), "12");
  // Environment variables outlive the test, so later ones would inherit the 12.
  qunsetenv(kThreads);
}

}  // namespace
}  // namespace brenzo
