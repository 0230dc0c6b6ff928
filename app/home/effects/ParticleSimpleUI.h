#pragma once

#include <QStringList>

#include "engine/scene/Component.h"

namespace brenzo {

// Fills its parent with one particle effect, picked at random, made of one of the pictures in `particleMaterials`.
class ParticleSimpleUI : public Component, public Singleton<ParticleSimpleUI> {
 public:
  ParticleSimpleUI(const Node& parent, QStringList particleMaterials);

 protected:
  void OnStart() override;

 private:
  QStringList _particleMaterials;
};

}  // namespace brenzo
