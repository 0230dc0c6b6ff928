#pragma once

#include <QColor>

#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {

// A fixture with an empty stage and the built-in settings, for testing one panel or control by itself.
class SceneTest : public RuntimeTest {
 protected:
  SceneTest();

  // A new run with an empty stage, with `settings` as they are now.
  void RestartStage();

  std::optional<Stage> stage;
  Driver ui;
};

// With BRENZO_SHOTS set to a folder, lets animations come to rest and saves the screen there as "<name>.png".
// BRENZO_LANDSCAPE=1 makes landscape the tests' default orientation; a window turned the other way keeps no shot.
void KeepShot(Driver& driver, const QString& name);

// The contrast ratio of two colours, from 1 to 21, as readers of text and marks perceive it.
double Contrast(const QColor& one, const QColor& other);

// The built-in settings, in the orientation that the environment asks for.
QJsonObject TestSettings();

}  // namespace brenzo
