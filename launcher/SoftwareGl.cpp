/*
 * Puts the thread cap into the environment: 4 cores give 4, 16 give 6, and an unknown count,
 * reported as 0, changes nothing.
 */
#include "launcher/SoftwareGl.h"

#include <algorithm>
#include <thread>

#include <QByteArray>
#include <QtGlobal>

namespace brenzo {

void LimitSoftwareGlThreads() {
  constexpr char kThreads[] = "LP_NUM_THREADS";
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores == 0 || qEnvironmentVariableIsSet(kThreads)) return;
  qputenv(kThreads, QByteArray::number(std::min(cores, kMostSoftwareGlThreads)));
}

}  // namespace brenzo
