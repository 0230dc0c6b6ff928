#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "engine/storage/Resources.h"
#include "tests/support/driver/Offscreen.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  // This process draws nothing; the programs that it starts use the display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  brenzo::PreferOffscreen();
  const QGuiApplication application(argc, argv);
  brenzo::Resources::Mount();
  benchmark::RunSpecifiedBenchmarks();
}
