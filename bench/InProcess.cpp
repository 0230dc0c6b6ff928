// Figures of the app on the test clock, laid out but not drawn.

#include <algorithm>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "bench/Program.h"

namespace brenzo {
namespace {

const std::string kSubjects[] = {"math", "prog", "preschool"};

// The main thread's milliseconds for each frame and tap, sorted.
struct FrameWork {
  std::vector<double> startUp;
  std::vector<double> series;
  std::vector<double> parentsArea;
};

FrameWork FrameWorkOf(const std::string& subject, int seriesCount) {
  FrameWork work;
  BenchApp app;
  const auto measure = [&app](std::vector<double>& samples, const std::function<void()>& steps) {
    app.ui.onWork = [&samples](double seconds) { samples.push_back(seconds * 1000); };
    steps();
    std::ranges::sort(samples);
  };
  measure(work.startUp, [&] { app.LaunchToHome({.children = {{.subject = subject}}}); });
  for (int series = 0; series < seriesCount; ++series) measure(work.series, [&] { app.LearnOnce(subject); });
  measure(work.parentsArea, [&] { app.ChangeSubject(subject); });
  return work;
}

// Goal: 99% of a series' frames under 4 ms, and the slowest frames, which open panels, under 50 ms. The test clock
// delivers a whole chain of replies within one frame, so the slowest figures are upper bounds.
void MainThreadWork(benchmark::State& state, const std::string& subject) {
  constexpr int kSeries = 10;
  FrameWorkOf(subject, 1);  // warm-up
  FrameWork work;
  for (auto _ : state) work = FrameWorkOf(subject, kSeries);
  state.counters = {{"series_p99_ms", work.series[work.series.size() * 99 / 100]},
                    {"series_max_ms", work.series.back()},
                    {"parents_max_ms", work.parentsArea.back()},
                    {"start_up_max_ms", work.startUp.back()}};
}
BENCHMARK_CAPTURE(MainThreadWork, math, kSubjects[0])->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MainThreadWork, coding, kSubjects[1])->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MainThreadWork, preschool, kSubjects[2])->Iterations(1)->Unit(benchmark::kSecond);

// Goal: at most 1.05 times the memory after the first 50 questions.
void MemoryAfterLongUse(benchmark::State& state) {
  constexpr int kWarmUpQuestions = 50;
  constexpr int kQuestions = 1000;
  constexpr int kQuestionsPerRound = 60;
  for (auto _ : state) {
    BenchApp app;
    app.LaunchToHome({.children = {{}}});
    double early = 0;
    for (int question = 1; question <= kQuestions; ++question) {
      app.LearnOnce("math");
      // Three subject changes a round, the first round inside the warm-up: 51 in all.
      if (question % kQuestionsPerRound == 1) {
        for (const int subject : {1, 2, 0}) app.ChangeSubject(kSubjects[subject]);
      }
      app.ForgetRecords();
      if (question == kWarmUpQuestions) early = ResidentMiB(QCoreApplication::applicationPid());
    }
    state.counters = {{"early_MiB", early}, {"ratio", ResidentMiB(QCoreApplication::applicationPid()) / early}};
  }
}
BENCHMARK(MemoryAfterLongUse)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brenzo
