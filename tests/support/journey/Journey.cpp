/*
 * Runs the app through one or more launches within a test. The constructor joins settings, device,
 * backend and driver, Launch builds the app from them, and Quit destroys it. The data folder and
 * the backend outlive each run, so what is stored or seeded between runs is there at the next
 * launch. SignIn relies on this, and LaunchToHome chains it with Launch and ReachHome.
 */
#include "tests/support/journey/Journey.h"

#include <cmath>

#include <QGuiApplication>
#include <QJsonDocument>

#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "tests/support/journey/HomeSteps.h"

namespace brenzo {

Journey::Journey() : settings(TestSettings()) {
  settings["LocalServerUrl"] = QString::fromStdString(server.Url());
  device.facts.externalStorageDir = dataDir.filePath("external");
  ui.heldRequests = [this] { return server.HeldCount(); };
  AudioSource::Played.Subscribe(&listener, [this](const QString& name) { sounds.append(name); });
}

Journey::~Journey() {
  // Subscriptions end before the app is destroyed, so nothing it does while closing calls back
  // into the test.
  listener.EndAll();
  Quit();
}

void Journey::Launch() {
  // A running app is destroyed before the new one is built, so a second call is a restart.
  _app.emplace(Options(), device);
  Random::Seed(1);
  ui.Attach();
}

void Journey::Quit() { _app.reset(); }

backend::Family Journey::SignIn(const backend::FamilySeed& seed) {
  const backend::Family family = server.SeedFamily(seed);
  EditStorage([&family] {
    Secrets().Set("Auth_token", QString::fromStdString(family.authToken));
    Secrets().Set("Refresh_token", QString::fromStdString(family.refreshToken));
    Secrets().Set("Passkey", QString::fromStdString(family.passKey));
    Prefs().SetString("Email_ID", QString::fromStdString(family.email));
    Prefs().SetInt("AvatarShown", 1);
  });
  return family;
}

backend::Family Journey::LaunchToHome(const backend::FamilySeed& seed) {
  const backend::Family family = SignIn(seed);
  Launch();
  ReachHome(ui);
  return family;
}

void Journey::EditStorage(const std::function<void()>& edit) {
  // The app is left closed afterwards, and the temporary runtime ends with this function, so a
  // test has to launch again.
  Quit();
  const Runtime runtime(Options(), device);
  edit();
}

void Journey::InEveryShape(const std::function<void()>& reach, const std::function<void(bool portrait)>& check) {
  for (const bool portrait : {true, false}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    settings["IsPortraitMode"] = portrait;
    // `reach` has to launch the app itself, because each orientation ends with Quit. `check` runs
    // twice on that one launch and must leave the screen fit for the second pass.
    reach();
    for (const double scale : {1, 2}) {
      SCOPED_TRACE(scale == 1 ? "default size" : "twice the size");
      if (scale > 1) ui.ScaleWindow(scale);
      check(portrait);
    }
    Quit();
  }
}

bool Journey::NotAtThisRatio() {
  const double ratio = qGuiApp->devicePixelRatio();
  // Offscreen, a ratio of 1.25 rounds to 1 and gives true, while 2 gives false.
  return QGuiApplication::platformName() == "offscreen" && ratio != std::round(ratio);
}

int Journey::RequestCount(const std::string& route) const { return static_cast<int>(server.Requests(route).size()); }

QJsonObject Journey::LastBody(const std::string& route) const {
  const auto requests = server.Requests(route);
  if (requests.empty()) throw std::runtime_error("no request was sent to " + route);
  return QJsonDocument::fromJson(QByteArray::fromStdString(requests.back().body)).object();
}

RuntimeOptions Journey::Options() const {
  return {.dataDir = dataDir.path(), .settings = settings, .clock = ClockKind::Test};
}

}  // namespace brenzo
