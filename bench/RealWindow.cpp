// Figures of the real program in a real window, beside those of an empty one.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "bench/Program.h"

namespace brenzo {
namespace {

constexpr char kEmptyWindow[] = "brenzo-empty-window";
// Long enough for the splash and the requests that follow it.
constexpr double kStartUpSeconds = 10;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Goal: at most 1.3 times the empty window.
void LaunchToFirstPicture(benchmark::State& state) {
  const BenchApp family;
  std::vector<double> app;
  std::vector<double> empty;
  for (auto _ : state) {
    empty.push_back(Program(kEmptyWindow, {}).SecondsToFirstPicture());
    app.push_back(Program("brenzo", family.Arguments()).SecondsToFirstPicture());
  }
  state.counters = {
      {"app_ms", Median(app) * 1000}, {"empty_ms", Median(empty) * 1000}, {"ratio", Median(app) / Median(empty)}};
}
BENCHMARK(LaunchToFirstPicture)->Iterations(11)->Unit(benchmark::kSecond);

// Goal: at most 1.5 times the empty window. From the second launch on, the splash is a video.
void MemoryOnHomeScreen(benchmark::State& state) {
  BenchApp family;
  family.SignIn({.children = {{}}});
  const auto memoryOfLaunch = [&family] {
    Program app("brenzo", family.Arguments());
    app.RunFor(kStartUpSeconds);
    return app.ResidentMiB();
  };
  for (auto _ : state) {
    const double empty = Program(kEmptyWindow, {}).ResidentMiB();
    const double first = memoryOfLaunch();
    const double later = memoryOfLaunch();
    state.counters = {
        {"empty_MiB", empty}, {"first_launch_ratio", first / empty}, {"later_launch_ratio", later / empty}};
  }
}
BENCHMARK(MemoryOnHomeScreen)->Iterations(1)->Unit(benchmark::kSecond);

// Goal: at most 1%. The screen is the onboarding's grade page.
void CpuOnAStillScreen(benchmark::State& state) {
  BenchApp newcomer;
  newcomer.EditStorage([] { Prefs().SetString("SavedOnBoardingPanel", "PickGrade"); });
  for (auto _ : state) {
    Program app("brenzo", newcomer.Arguments());
    app.RunFor(kStartUpSeconds);
    state.counters["percent"] = app.RunFor(10) * 100;
  }
}
BENCHMARK(CpuOnAStillScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brenzo
