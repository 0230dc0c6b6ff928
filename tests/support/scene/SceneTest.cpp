/*
 * Sets up an empty stage for tests of single panels, and holds the helpers for settings,
 * screenshots and colour contrast that go with it.
 */
#include "tests/support/scene/SceneTest.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QJsonDocument>

#include "engine/storage/Resources.h"

namespace brenzo {

SceneTest::SceneTest() {
  settings = TestSettings();
  RestartStage();
}

void SceneTest::RestartStage() {
  // The old stage goes before its runtime is replaced, and the driver attaches last, once the new
  // stage exists.
  stage.reset();
  RestartRuntime();
  stage.emplace(settings["IsPortraitMode"].toBool());
  ui.Attach();
}

void KeepShot(Driver& driver, const QString& name) {
  constexpr double kEntranceSeconds = 0.3;
  const QString folder = qEnvironmentVariable("BRENZO_SHOTS");
  if (folder.isEmpty()) return;
  // A test that turns the window keeps no shots, which would take the place of those of the other orientation.
  const QRectF window = driver.WindowArea();
  // A square window counts as portrait here.
  if ((window.width() > window.height()) != qEnvironmentVariableIsSet("BRENZO_LANDSCAPE")) return;
  driver.Wait(kEntranceSeconds);
  QDir().mkpath(folder);
  driver.Shot(folder + '/' + name + ".png");
}

double Contrast(const QColor& one, const QColor& other) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
  };
  const auto [dark, light] = std::minmax({luminance(one), luminance(other)});
  // Black and white give 1.05 / 0.05 = 21, and equal colours give 1. The order of the arguments
  // does not matter.
  return (light + 0.05) / (dark + 0.05);
}

QJsonObject TestSettings() {
  QJsonObject settings =
      QJsonDocument::fromJson(Resources::ReadText("Brenzo/BrenzoSettings").value().toUtf8()).object();
  // Only the variable's presence counts, so even an empty value selects landscape.
  settings["IsPortraitMode"] = !qEnvironmentVariableIsSet("BRENZO_LANDSCAPE");
  return settings;
}

}  // namespace brenzo
