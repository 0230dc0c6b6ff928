// brenzo-drive: the whole app, driven by one command a line on standard input. Each gets one line of JSON back.

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <string_view>

#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QTimer>

#include "engine/core/Loop.h"
#include "engine/core/NumberText.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/scene/Stage.h"
#include "launcher/BrenzoApp.h"
#include "launcher/LaunchOptions.h"
#include "launcher/SoftwareGl.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Offscreen.h"

namespace brenzo {
namespace {

constexpr int kUsageError = 2;
// With an outside backend there is no telling a slow reply from a stalled one.
constexpr double kPatienceSeconds = 3;
constexpr double kUntilSeconds = 60;
constexpr char kDescription[] = R"(Drives Brenzo from standard input, one command a line:
  tree | tap PATH | type PATH TEXT | drag PATH X1 Y1 X2 Y2 ... | wait SECONDS | until PATH | pref KEY | shot FILE.png
  frames SECONDS (waits, and counts the frames that reached the screen meanwhile))";

// Throws a DriverError so that a mistyped number becomes an error answer and the program keeps
// running.
double Number(const QString& word) {
  const auto number = ParseFloat(word);
  if (!number) throw DriverError('"' + word + "\" is not a number");
  return *number;
}

// Pairs of fractions of the control's size: "0.1 0.5 0.9 0.5" gives (0.1, 0.5) and (0.9, 0.5).
// With an odd count, value() supplies an empty word for the missing Y instead of reading past the
// end.
std::vector<QPointF> Points(const QString& text) {
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  std::vector<QPointF> points;
  for (int i = 0; i < words.size(); i += 2) points.emplace_back(Number(words[i]), Number(words.value(i + 1)));
  return points;
}

QJsonArray TreeOf(const Driver& driver) {
  QJsonArray controls;
  for (const ControlInfo& control : driver.Tree()) {
    const QRect box = control.rectangle.toRect();
    controls.append(QJsonObject{{"path", control.path},
                                {"text", control.text},
                                {"rect", QJsonArray{box.x(), box.y(), box.width(), box.height()}},
                                {"reacts", control.reacts}});
  }
  return controls;
}

// On the real clock. Unlike the driver's waits, which look round every millisecond, this adds nothing to what the app
// costs meanwhile.
void WaitIdly(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(qRound64(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// Splits at single spaces: "type Form/Name Mia Holm" gives the path Form/Name and the text "Mia
// Holm". Commands that take only a path use the whole argument, so there the path may contain
// spaces, but not in type and drag. Their timeout of 0 means that the control must be reachable at
// once; a script waits with until first.
QJsonObject Execute(Driver& driver, const QString& line) {
  const QString command = line.section(' ', 0, 0);
  const QString argument = line.section(' ', 1);
  const QString path = argument.section(' ', 0, 0);
  const QString afterPath = argument.section(' ', 1);

  if (command == "tree") return {{"controls", TreeOf(driver)}};
  if (command == "pref") {
    // A missing key gives null, which differs from a key stored with an empty value.
    return {{"value", Prefs().HasKey(argument) ? Prefs().All().value(argument) : QJsonValue::Null}};
  }
  if (command == "frames") {
    // Frames are swapped on the render thread, which may still be counting one as the count is taken.
    const auto frames = std::make_shared<std::atomic<int>>(0);
    // Without a context object the lambda runs on the thread that emits the signal, hence the
    // atomic. It shares ownership of the counter, so a call still running after the disconnect has
    // something to count into.
    const auto counting =
        QObject::connect(&Stage::Current().Window(), &QQuickWindow::frameSwapped, [frames] { ++*frames; });
    if (MainLoop().IsOnTestClock()) {
      driver.Wait(Number(argument));
    } else {
      WaitIdly(Number(argument));
    }
    QObject::disconnect(counting);
    return {{"frames", frames->load()}};
  }
  if (command == "tap") {
    driver.Tap(argument, 0);
  } else if (command == "type") {
    driver.Type(path, afterPath, 0);
  } else if (command == "drag") {
    driver.Drag(path, Points(afterPath), 0);
  } else if (command == "wait") {
    driver.Wait(Number(argument));
  } else if (command == "until") {
    driver.WaitFor(argument, kUntilSeconds);
  } else if (command == "shot") {
    driver.Shot(argument);
  } else {
    throw DriverError("unknown command \"" + command + '"');
  }
  return {};
}

// Gives one answer for each line that is not empty, in order, until the input ends.
void Serve(Driver& driver) {
  for (std::string line; std::getline(std::cin, line);) {
    // Accepts input with Windows line ends.
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;
    QJsonObject answer;
    try {
      answer = Execute(driver, QString::fromStdString(line));
      answer["ok"] = true;
    } catch (const DriverError& error) {
      // Only driver errors become answers; any other exception ends the program.
      answer = {{"ok", false}, {"error", error.what()}};
    }
    // endl flushes, which a script needs when it reads the answer through a pipe before it sends
    // the next command.
    std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
  }
}

}  // namespace
}  // namespace brenzo

int main(int argc, char** argv) {
  using namespace brenzo;

  // Searched by hand because the render loop has to be settled before the application exists, and
  // the parser only runs afterwards.
  const bool onRealClock = std::find(argv, argv + argc, std::string_view("--real-time")) != argv + argc;
  // Read before PreferOffscreen, so that a value set by the user can be told from one set there,
  // and put back below.
  const QByteArray renderLoop = qgetenv("QSG_RENDER_LOOP");
  PreferOffscreen();
  // On the real clock the window keeps the render loop that the app has, so that what it costs can be measured.
  if (onRealClock && renderLoop.isEmpty()) qunsetenv("QSG_RENDER_LOOP");
  if (onRealClock && !renderLoop.isEmpty()) qputenv("QSG_RENDER_LOOP", renderLoop);
  // Like the variables above, this has to come before the application is created.
  LimitSoftwareGlThreads();
  const QGuiApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(kDescription);
  const QCommandLineOption realTime("real-time", "Run on the real clock instead of the test clock.");
  parser.addOption(realTime);
  LaunchOptions options;
  try {
    options = ReadLaunchOptions(parser, application.arguments());
  } catch (const std::invalid_argument& error) {
    std::cerr << "brenzo-drive: " << error.what() << '\n';
    return kUsageError;
  }
  options.runtime.clock = parser.isSet(realTime) ? ClockKind::Real : ClockKind::Test;

  // The order of these objects matters: they are destroyed in reverse, so the driver goes before
  // the app and the app before the device it refers to.
  DesktopDevice device(options.runtime.dataDir, options.runtime.settings, options.link);
  const BrenzoApp app(options.runtime, device);
  Driver driver;
  driver.patience = kPatienceSeconds;
  // Shows the window and settles before the first command is read.
  driver.Attach();
  Serve(driver);
}
