// Figures of the app on the test clock, laid out but not drawn.

#include <algorithm>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "bench/Program.h"

namespace brenzo {
namespace {

const std::string kSubjects[] = {"math", "prog", "preschool"};

std::vector<double> FrameWorkOf(const std::string& subject, int seriesCount) {
  std::vector<double> milliseconds;
  BenchApp app;
  app.ui.onWork = [&milliseconds](double seconds) { milliseconds.push_back(seconds * 1000); };
  app.LaunchToHome({.children = {{.subject = subject}}});
  for (int series = 0; series < seriesCount; ++series) app.LearnOnce(subject);
  app.ChangeSubject(subject);
  return milliseconds;
}

// Goal: 99% under 4 ms, and the slowest, which opens a panel, under 50 ms. It is measured from the launch on, over
// ten series and a visit to the parents' area, after a short run to warm up.
void MainThreadWork(benchmark::State& state, const std::string& subject) {
  FrameWorkOf(subject, 1);
  std::vector<double> milliseconds;
  for (auto _ : state) milliseconds = FrameWorkOf(subject, 10);
  std::ranges::sort(milliseconds);
  state.counters = {{"frames", static_cast<double>(milliseconds.size())},
                    {"p99_ms", milliseconds[milliseconds.size() * 99 / 100]},
                    {"slowest_ms", milliseconds.back()}};
}
BENCHMARK_CAPTURE(MainThreadWork, math, kSubjects[0])->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MainThreadWork, coding, kSubjects[1])->Iterations(1)->Unit(benchmark::kSecond);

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
