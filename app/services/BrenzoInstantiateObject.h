#pragma once

#include "engine/scene/Node.h"

// Copies of templates, made and destroyed in bulk.
namespace brenzo::BrenzoInstantiateObject {

// The copy is shown even when its template starts hidden.
inline Node Clone(const QString& templatePath, const Node& parent) {
  const Node clone = Node::Load(templatePath, parent);
  clone.Show();
  return clone;
}

inline void DestroyClonesObject(const std::vector<Node>& clones) {
  for (const Node& clone : clones) clone.Destroy();
}

}  // namespace brenzo::BrenzoInstantiateObject
