/*
 * Builds the runtime and then the stage, in the order in which the class declares them, and hands
 * the games layer its two loaders before Launch, so that both are set when the frame starts.
 */
#include "launcher/BrenzoApp.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/host-games/HostedGames.h"
#include "engine/runtime/Environment.h"
#include "games/bubbles/BubbleGame.h"
#include "games/tracing/LadybugTracing.h"

namespace brenzo {

BrenzoApp::BrenzoApp(RuntimeOptions options, Device& device)
    : _runtime(std::move(options), device), _stage(Setting("IsPortraitMode").toBool()) {
  Games().loadHostGame = [](const Node& parent) { Create<bubbles::BubbleGame>(parent, bubbles::AppLearningLayer()); };
  Games().loadTracingGame = [](const Node& parent) { return Create<tracing::LadybugTracing>(parent); };
  Frame().Launch();
}

}  // namespace brenzo
