#pragma once

#include <memory>

#include "engine/core/Future.h"
#include "engine/scene/Controls.h"

namespace brenzo {

// Bottom up. Those from SplashBackground to Gate lie on the learning layer's canvas.
enum class Layer {
  HostGame,
  // A game that takes the place of a question series, over the host game and off the canvas, which fades meanwhile.
  LearningGame,
  SplashBackground,
  MenuPanels,
  QuestionPanels,
  Splash,
  Gate,
  BusyOverlay,
  PopUp,
  ErrorView,
  // Dialogs that the desktop shows in the name of the platform.
  System,
};

// The full-size object that a layer's panels are children of.
Node LayerNode(Layer layer);

// Hiding it leaves the host game below, and the overlay, the pop-up and the error view above.
ScaledCanvas LearningCanvas();

// Hides a layer for as long as the result is held, so that what is on it is neither drawn nor moving meanwhile.
std::shared_ptr<void> HideLayer(Layer layer);

// Ready once the window has shown its first picture; on the test clock, from the start.
Future<bool> FirstPicture();

// Gives templates their `Texts.get(key)`. Call it again when the texts have changed, and they look them up again.
void SetTemplateTexts(std::function<QString(const QString&)> lookUp);

}  // namespace brenzo
