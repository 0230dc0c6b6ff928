// Figures of the real program in a real window, beside those of an empty one.

#include <algorithm>

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include "app/home/landing/TutorialManager.h"
#include "bench/BenchApp.h"
#include "bench/Program.h"
#include "engine/storage/Preferences.h"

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

// A screen that stands still but for its ambient motion, reached from the home screen.
struct StillScreen {
  std::string name;
  std::string subject;
  QStringList steps;
};

const StillScreen kStillScreens[] = {
    {"home", "math", {}},
    {"gate", "math", {"tap ParentsButton", "until ParentCheckPanel"}},
    {"preschool", "preschool", {"tap HomePanel/LearningButton", "until MainMenu"}},
    {"coding", "prog", {"tap HomePanel/LearningButton", "until movechar"}},
    {"math", "math", {"tap HomePanel/LearningButton", "until QuestionPanel"}},
    {"map", "math", {"tap HomePanel/PlayButton", "until LevelMap/Level1"}},
};

// Goal: at most 25% of one core on the home screen and under the gate over it. Each screen is driven to in a real
// window and then left alone; what moves by itself goes on meanwhile.
void CpuOnStillScreens(benchmark::State& state) {
  constexpr double kSettleSeconds = 3;
  constexpr double kMeasuredSeconds = 10;
  for (auto _ : state) {
    for (const StillScreen& screen : kStillScreens) {
      BenchApp family;
      family.SignIn({.children = {{.subject = screen.subject}}});
      family.EditStorage([] { Prefs().SetInt(TutorialManager::kStepKey, TutorialManager::kStepCount); });
      Program app("brenzo-drive", family.Arguments() << "--real-time", {"QT_QPA_PLATFORM=xcb"},
                  "until HomePanel/LearningButton\n");
      app.Answer();
      // The busy overlay goes once the recommendations have arrived.
      app.Drive(QString("wait %1").arg(kSettleSeconds));
      for (const QString& step : screen.steps) app.Drive(step);
      app.Drive(QString("wait %1").arg(kSettleSeconds));
      QElapsedTimer clock;
      clock.start();
      const double cpuBefore = app.CpuSeconds();
      const int frames = app.Drive(QString("frames %1").arg(kMeasuredSeconds))["frames"].toInt();
      const double cpu = app.CpuSeconds() - cpuBefore;
      const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
      state.counters[screen.name + "_percent"] = cpu / seconds * 100;
      if (screen.name == "home") {
        state.counters["home_fps"] = frames / seconds;
        state.counters["home_cpu_ms_a_frame"] = frames > 0 ? cpu / frames * 1000 : 0;
      }
    }
  }
}
BENCHMARK(CpuOnStillScreens)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brenzo
