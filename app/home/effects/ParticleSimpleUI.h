#pragma once

#include <QStringList>

#include "engine/scene/Component.h"

namespace brenzo {

// Fills its parent with one particle effect, picked at random, made of one of the pictures in `particleMaterials`. The
// pictures drift at the ambient pace while they are on screen.
class ParticleSimpleUI : public Component, public Singleton<ParticleSimpleUI> {
 public:
  ParticleSimpleUI(const Node& parent, QStringList particleMaterials);

 protected:
  void OnStart() override;
  void OnShown() override { SetUpdating(true, Pace::Ambient); }
  void OnHidden() override { SetUpdating(false); }
  void OnUpdate() override;

 private:
  QStringList _particleMaterials;
  double _phase = 0;
};

}  // namespace brenzo
