#pragma once

#include <map>
#include <memory>

#include "engine/scene/Layers.h"

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace brenzo {

class AnimationClock;
class ComponentRegistry;
class KitBridge;

// The window with its layers, and the owner of every scene object and component. It needs a Runtime that outlives it.
class Stage : private Owner {
 public:
  explicit Stage(bool portrait);
  ~Stage() override;

  static Stage& Current();

  QQuickWindow& Window() { return *_window; }
  const Node& Root() const { return _root; }
  ComponentRegistry& Components() { return *_components; }
  KitBridge& Bridge() { return *_bridge; }
  const Future<bool>& FirstPicture() const { return _firstPicture; }

  QQuickItem* Instantiate(const QString& templatePath, QQuickItem* parent, QVariantMap properties);
  void DestroyAtEndOfFrame(const Node& node);

 private:
  std::unique_ptr<AnimationClock> _animationClock;
  std::unique_ptr<KitBridge> _bridge;
  std::unique_ptr<QQmlEngine> _qml;
  std::map<QString, std::unique_ptr<QQmlComponent>> _templates;
  std::unique_ptr<QQuickWindow> _window;
  Node _root;
  std::unique_ptr<ComponentRegistry> _components;
  std::vector<Node> _doomed;
  Future<bool> _firstPicture;
  bool _paused = false;
};

}  // namespace brenzo
