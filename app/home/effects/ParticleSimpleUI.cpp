#include "app/home/effects/ParticleSimpleUI.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace brenzo {
namespace {

constexpr std::array kEffects{"ParticleUp", "ParticleDown", "ParticleCircleOut", "ParticleCircleIn"};
// How long a picture takes from one edge of the effect to the other.
constexpr double kDriftSeconds = 7;

// The first of a list is picked only when there is no other.
int PickFrom(qsizetype count) { return count > 1 ? Random::Range(1, static_cast<int>(count)) : 0; }

}  // namespace

ParticleSimpleUI::ParticleSimpleUI(const Node& parent, QStringList particleMaterials)
    : Component("app/home/effects/ParticleSimpleUI.qml", parent), _particleMaterials(std::move(particleMaterials)) {}

void ParticleSimpleUI::OnStart() {
  for (const char* effect : kEffects) {
    Find(effect).Hide();
    Log::Info("AnimationOff");
  }
  const Node effect = Find(kEffects[PickFrom(kEffects.size())]);
  effect.Set("material", _particleMaterials.value(PickFrom(_particleMaterials.size())));
  effect.Show();
}

void ParticleSimpleUI::OnUpdate() {
  _phase = std::fmod(_phase + UpdateSeconds() / kDriftSeconds, 1);
  Root().Set("phase", _phase);
}

}  // namespace brenzo
