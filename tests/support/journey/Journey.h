#pragma once

#include <QJsonObject>

#include "launcher/BrenzoApp.h"
#include "local-backend/LocalBackend.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {

// A fixture that taps the real app, on the test clock, against the real local backend.
class Journey : public testing::Test {
 protected:
  // Routes that several journeys count or read.
  static constexpr char kSolution[] = "/v1/solution";
  static constexpr char kQuestionSet[] = "POST /productservice/v1/question";
  static constexpr char kSubtopicChange[] = "PUT /player/subtopic";
  static constexpr char kSubtopicReadBack[] = "GET /player/subtopic";

  Journey();
  ~Journey() override;

  // Starts the app, or starts it again on the same data, with `settings` and `device` as they are now.
  void Launch();
  void Quit();
  // Makes an account on the backend and leaves it signed in on this device. Call it before Launch.
  backend::Family SignIn(const backend::FamilySeed& seed);
  // Signs that family in, launches the app and waits until the home screen can be used.
  backend::Family LaunchToHome(const backend::FamilySeed& seed = {.children = {{}}});
  // Changes what is stored on the device while the app is not running; Prefs() and Secrets() work inside.
  void EditStorage(const std::function<void()>& edit);
  // In each orientation, launches and reaches a screen with `reach`, then runs `check` on it in the default window
  // and in one twice its size.
  void InEveryShape(const std::function<void()>& reach, const std::function<void(bool portrait)>& check);

  // Families see fractional device pixel ratios through the graphics path, in a real window, and so a journey that
  // counts whole pixels is not run offscreen at one: `if (NotAtThisRatio()) GTEST_SKIP() << kNotAtThisRatio;`.
  static constexpr char kNotAtThisRatio[] = "fractional device pixel ratios are seen in a real window";
  static bool NotAtThisRatio();

  int RequestCount(const std::string& route) const;
  // How often the app has sent that analytics event.
  int Count(const QString& event) const { return static_cast<int>(device.EventNames().count(event)); }
  // The JSON body of the newest request on a route.
  QJsonObject LastBody(const std::string& route) const;

  LogCapture log;
  QTemporaryDir dataDir;
  backend::LocalBackend server;
  FakeDevice device;
  QJsonObject settings;
  // The names of the sounds and voice-overs played so far.
  QStringList sounds;
  Driver ui;
  // For a test's own subscriptions.
  Owner listener;

 private:
  RuntimeOptions Options() const;

  std::optional<BrenzoApp> _app;
};

}  // namespace brenzo
