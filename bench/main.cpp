#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "engine/storage/Resources.h"
#include "tests/support/driver/Offscreen.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  // This process draws nothing; the programs that it starts use the display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  brenzo::PreferOffscreen();
  // As on every launch but a family's first, the templates are compiled already: see MainThreadWork's warm-up.
  const QTemporaryDir templateCache;
  qunsetenv("QML_DISABLE_DISK_CACHE");
  qputenv("QML_DISK_CACHE_PATH", templateCache.path().toUtf8());
  const QGuiApplication application(argc, argv);
  brenzo::Resources::Mount();
  benchmark::RunSpecifiedBenchmarks();
}
