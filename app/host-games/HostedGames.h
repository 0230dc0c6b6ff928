#pragma once

#include <functional>

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace brenzo {

class TracingGame;

// The games that the app hosts. The launcher fills this in, so that the app depends on none of them.
struct HostedGames {
  // Makes the game that asks for question series, as a child of `parent`.
  std::function<void(const Node& parent)> loadHostGame;
  // Makes the game of the preschool subject. It lives as long as `parent`.
  std::function<TracingGame*(const Node& parent)> loadTracingGame;
};

inline HostedGames& Games() { return PerRun<HostedGames>(); }

}  // namespace brenzo
