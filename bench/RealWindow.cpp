// Figures of the real program in a real window, beside those of an empty one.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include "app/home/landing/TutorialManager.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "bench/BenchApp.h"
#include "bench/Program.h"
#include "engine/storage/Preferences.h"

namespace brenzo {
namespace {

constexpr char kEmptyWindow[] = "brenzo-empty-window";
// Long enough for the splash and the requests that follow it.
constexpr double kStartUpSeconds = 10;
// How long a screen that stands still is measured.
constexpr double kMeasuredSeconds = 10;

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

// How far the family has come before the app starts: from nothing to a named child who has seen the home tour.
enum class Family { New, Unnamed, Untoured, Settled };

// A screen that stands still but for its own motion, reached as a family reaches it: the app starts, shows `first`,
// and is taken there by the steps.
struct StillScreen {
  std::string name;
  std::string subject;
  QStringList steps;
  Family family = Family::Settled;
  QString first = "HomePanel/LearningButton";
  // It ends too soon to be measured as long as the others.
  bool isVideo = false;
};

const QStringList kVisitToTheGame{"tap HomePanel/PlayButton", "until LevelMap/Level1", "wait 1",
                                  "tap LevelMap/GameParentsButton", "until HomePanel/LearningButton"};

const QStringList kBackHome{"until HomePanel/LearningButton", "wait 1"};
// A question from the learning button, left at once. The busy overlay fades out over it first.
const QStringList kLeftQuestion{"tap HomePanel/LearningButton", "until InfoPanel/CancelButton", "wait 2",
                                "tap InfoPanel/CancelButton"};
const QStringList kVisitToTheParents{"tap ParentsButton",
                                     "until ParentCheckPanel/Slider",
                                     "drag ParentCheckPanel/Slider 0.08 0.5 0.4 0.5 0.7 0.5 0.99 0.5",
                                     "until ParentScreen/BackButton",
                                     "wait 2",
                                     "tap ParentScreen/BackButton"};
const QStringList kWatchedVideo{"tap VideoButton",
                                "until VideosList/Video6",
                                "tap VideosList/Video6",
                                "until VideoPlayerContent/PauseButton",
                                "wait 2",
                                "tap VideoPlayerContent/BackButton",
                                "until VideosList/BackButton",
                                "wait 2",
                                "tap VideosList/BackButton"};

const StillScreen kStillScreens[] = {
    {"home", "math", {}},
    {"home_after_game", "math", kVisitToTheGame},
    {"home_after_question", "math", kLeftQuestion + kBackHome},
    {"home_after_parents", "math", kVisitToTheParents + kBackHome},
    {"home_after_video", "math", kWatchedVideo + kBackHome},
    {"gate", "math", {"tap ParentsButton", "until ParentCheckPanel"}},
    {"preschool", "preschool", {"tap HomePanel/LearningButton", "until MainMenu"}},
    {"preschool_after_game", "preschool",
     kVisitToTheGame + QStringList{"tap HomePanel/LearningButton", "until MainMenu"}},
    {"coding", "prog", {"tap HomePanel/LearningButton", "until movechar"}},
    {"math", "math", {"tap HomePanel/LearningButton", "until QuestionPanel"}},
    {"map", "math", {"tap HomePanel/PlayButton", "until LevelMap/Level1"}},
    {"get_started", "math", {}, Family::New, "GetStarted/ContinueButton"},
    {"name_page", "math", {}, Family::Unnamed, "AvatarSelection/NameField"},
    // Its caret blinks.
    {"email_page",
     "math",
     {"tap GetStarted/ContinueButton", "until Grade2", "tap Grade2", "tap PickGrade/ContinueButton",
      "until Interest101", "tap Interest101", "tap Interest/ContinueButton", "until Subject-prog", "tap Subject-prog",
      "tap Subjects/ContinueButton", "until SignUpEmail/EmailField"},
     Family::New,
     "GetStarted/ContinueButton"},
    {"home_tour", "math", {"until TutPanel"}, Family::Untoured},
    {"coding_tutorial_hand", "prog", {"tap HomePanel/LearningButton", "until TutorialHand"}},
    // Guide the robot, 10 s long.
    {"video",
     "math",
     {"tap VideoButton", "until VideosList/Video6", "tap VideosList/Video6", "until VideoPlayerContent/PauseButton"},
     Family::Settled,
     "HomePanel/LearningButton",
     true},
};

// The share of one core while the app stands on `screen` but for its own motion, with what moves by itself going on.
struct StillShare {
  double percent = 0;
  double framesPerSecond = 0;
};

StillShare StillShareOf(const StillScreen& screen, bool portrait) {
  constexpr double kSettleSeconds = 3;
  constexpr double kVideoSettleSeconds = 1.5;
  constexpr double kVideoSeconds = 6;
  BenchApp family;
  family.settings["IsPortraitMode"] = portrait;
  if (screen.family != Family::New) family.SignIn({.children = {{.subject = screen.subject}}});
  family.EditStorage([&screen] {
    if (screen.family == Family::Unnamed) {
      Prefs().DeleteKey(BrenzoPlayerPrefs::AvatarShown);
      Prefs().SetInt(BrenzoConstants::DEFAULT_PLAYER, 1);
    }
    if (screen.family == Family::Settled) Prefs().SetInt(TutorialManager::kStepKey, TutorialManager::kStepCount);
  });
  Program app("brenzo-drive", family.Arguments() << "--real-time", {"QT_QPA_PLATFORM=xcb"},
              QString("until %1\n").arg(screen.first).toUtf8());
  app.Answer();
  // The busy overlay goes once the recommendations have arrived.
  app.Drive(QString("wait %1").arg(kSettleSeconds));
  for (const QString& step : screen.steps) app.Drive(step);
  app.Drive(QString("wait %1").arg(screen.isVideo ? kVideoSettleSeconds : kSettleSeconds));
  QElapsedTimer clock;
  clock.start();
  const double cpuBefore = app.CpuSeconds();
  const int frames =
      app.Drive(QString("frames %1").arg(screen.isVideo ? kVideoSeconds : kMeasuredSeconds))["frames"].toInt();
  const double cpu = app.CpuSeconds() - cpuBefore;
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  return {.percent = cpu / seconds * 100, .framesPerSecond = frames / seconds};
}

// The share of one core that the least frame of the app costs, at the pace of its ambient motion: the empty window,
// drawing one opaque picture over the whole of itself. A share says as much about the machine and its moment as about
// the app, and this one says only that. It differs by about a tenth from one launch to the next, in the waking of the
// software renderer's threads, and hardly within one, so it is the mean of a few short launches.
double LeastFramePercent(bool portrait) {
  constexpr int kLaunches = 2;
  // Past its first frames, which set up the renderer.
  constexpr double kSettleSeconds = 1;
  constexpr double kLaunchSeconds = 5;
  QStringList arguments{"--ambient"};
  if (!portrait) arguments << "--landscape";
  double shares = 0;
  for (int launch = 0; launch < kLaunches; ++launch) {
    Program window(kEmptyWindow, arguments);
    window.RunFor(kSettleSeconds);
    shares += window.RunFor(kLaunchSeconds);
  }
  return shares / kLaunches * 100;
}

// Goal: at most 25% of one core on each of these screens, in both orientations, however the family got there. A
// playing video is reported beside them. Each is also told as a multiple of the least frame, which holds better from
// one machine and moment to the next: the least frame is measured in the same orientation before and after the screens
// of it.
void CpuOnStillScreens(benchmark::State& state) {
  // BRENZO_STILL_SCREENS, such as "home,home_tour", measures only those.
  const QStringList chosen = qEnvironmentVariable("BRENZO_STILL_SCREENS").split(',', Qt::SkipEmptyParts);
  for (auto _ : state) {
    for (const bool portrait : {true, false}) {
      const std::string orientation = portrait ? "" : "_landscape";
      const double leastFrameBefore = LeastFramePercent(portrait);
      std::vector<std::pair<std::string, double>> percents;
      for (const StillScreen& screen : kStillScreens) {
        if (!chosen.isEmpty() && !chosen.contains(QString::fromStdString(screen.name))) continue;
        const StillShare share = StillShareOf(screen, portrait);
        percents.emplace_back(screen.name + orientation, share.percent);
        state.counters[screen.name + orientation + "_percent"] = share.percent;
        if (screen.name == "home" && portrait) {
          state.counters["home_fps"] = share.framesPerSecond;
          state.counters["home_cpu_ms_a_frame"] =
              share.framesPerSecond > 0 ? share.percent * 10 / share.framesPerSecond : 0;
        }
      }
      const double leastFrame = (leastFrameBefore + LeastFramePercent(portrait)) / 2;
      state.counters["least_frame" + orientation + "_percent"] = leastFrame;
      for (const auto& [name, percent] : percents) state.counters[name + "_multiple"] = percent / leastFrame;
    }
  }
}
BENCHMARK(CpuOnStillScreens)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brenzo
