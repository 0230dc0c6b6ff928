/*
 * Builds the window, the QML engine and the root item with its layers, and makes and destroys the
 * items that live in them. The constructor registers the native types and the bridge before it
 * loads the first template, since templates can use both. Items come from Instantiate, which keeps
 * one component for each template path, and leave through DestroyAtEndOfFrame, which gathers them
 * for one clean-up. The free functions at the end reach the stage through `current`, and all but
 * SetTemplateTexts need one to exist.
 */
#include "engine/scene/Stage.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/AmbientAnimation.h"
#include "engine/scene/AnimationClock.h"
#include "engine/scene/BackToFront.h"
#include "engine/scene/CaretItem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/KeyboardGuard.h"
#include "engine/scene/KitBridge.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/PictureVeil.h"
#include "engine/scene/PixelGrid.h"
#include "engine/scene/StillPicture.h"

namespace brenzo {
namespace {

constexpr QSize kPortraitWindow(540, 960);
constexpr QSize kSmallestPortraitWindow(270, 480);

Stage* current = nullptr;

}  // namespace

Stage::Stage(bool portrait)
    : _animationClock(MainLoop().IsOnTestClock() ? std::make_unique<AnimationClock>() : nullptr),
      _bridge(std::make_unique<KitBridge>(portrait)),
      _qml(std::make_unique<QQmlEngine>()),
      _window(std::make_unique<QQuickWindow>()),
      _components(std::make_unique<ComponentRegistry>()) {
  // Set first, because LayerNode reads it further down in this constructor.
  current = this;
  [[maybe_unused]] static const int registered =
      qmlRegisterType<PictureItem>("Kit.Native", 1, 0, "PictureItem") +
      qmlRegisterType<AmbientAnimation>("Kit.Native", 1, 0, "AmbientAnimationSource") +
      qmlRegisterType<CaretItem>("Kit.Native", 1, 0, "CaretItem") +
      qmlRegisterType<StillPicture>("Kit.Native", 1, 0, "StillPicture") +
      qmlRegisterType<PictureVeil>("Kit.Native", 1, 0, "PictureVeil") +
      qmlRegisterType<PixelGrid>("Kit.Native", 1, 0, "PixelGrid");
  _qml->addImportPath("qrc:/modules");
  _qml->rootContext()->setContextProperty("kitBridge", _bridge.get());

  DrawBackToFront(*_window);
  _window->resize(portrait ? kPortraitWindow : kPortraitWindow.transposed());
  _window->setMinimumSize(portrait ? kSmallestPortraitWindow : kSmallestPortraitWindow.transposed());
  _window->contentItem()->setSize(_window->size());
  _root = Node(Instantiate("engine/scene/Stage.qml", _window->contentItem(), {}));
  _window->setColor(_root.Get("borderColor").value<QColor>());
  std::vector<QPointer<QQuickItem>> layers;
  // LayerNode looks the layers up in the root item, so this has to come after `_root` is set.
  for (int layer = 0; layer <= static_cast<int>(Layer::System); ++layer)
    layers.emplace_back(LayerNode(static_cast<Layer>(layer)).Item());
  _bridge->SetLayers(std::move(layers));
  GuardKeyboard(*_window);

  // On the test clock nobody who awaits the first picture has to wait for a frame.
  if (MainLoop().IsOnTestClock()) _firstPicture.Resolve(true);
  // frameSwapped can come from the render thread; the queued connection brings it to the window's
  // thread, and only once.
  QObject::connect(
      _window.get(), &QQuickWindow::frameSwapped, _window.get(),
      [this] {
        Log::Info("The first picture is on screen");
        _firstPicture.Resolve(true);
      },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));

  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, _window.get(),
                   [this](Qt::ApplicationState state) {
                     const bool paused = state != Qt::ApplicationActive;
                     // Only a change is passed on: going from active to inactive and then to
                     // hidden pauses the components once.
                     if (std::exchange(_paused, paused) != paused) _components->Pause(paused);
                   });
}

Stage::~Stage() {
  // The handler uses the components, which go next, while the window that holds the connection
  // lives until the members are destroyed.
  QObject::disconnect(qGuiApp, nullptr, _window.get(), nullptr);
  _components.reset();
  delete _root.Item();
  // Repeaters let go of their items late, and one that is still animating must not outlive the QML engine.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  current = nullptr;
}

Stage& Stage::Current() { return *current; }

QQuickItem* Stage::Instantiate(const QString& templatePath, QQuickItem* parent, QVariantMap properties) {
  // A template that failed to load stays here too, so asking again logs the same error without
  // another load.
  auto& component = _templates[templatePath];
  if (!component) component = std::make_unique<QQmlComponent>(_qml.get(), QUrl("qrc:/" + templatePath));
  // Given as an initial property, so that the item has its visual parent before its creation
  // completes.
  properties.insert("parent", QVariant::fromValue(parent));
  auto* item =
      component->isReady() ? qobject_cast<QQuickItem*>(component->createWithInitialProperties(properties)) : nullptr;
  if (!item) {
    Log::Fault("Could not load " + templatePath + ": " + component->errorString());
    return nullptr;
  }
  // The property above sets only the visual parent; this makes the parent own the item as well.
  item->setParent(parent);
  return item;
}

void Stage::DestroyAtEndOfFrame(const Node& node) {
  _doomed.push_back(node);
  // The first node has already asked for the clean-up, so three nodes doomed in one go are deleted
  // by one deferred call.
  if (_doomed.size() > 1) return;
  MainLoop().Defer(Guard([this] {
    // The list is emptied before anything is deleted, so a node doomed meanwhile starts a new list
    // and a new deferred call.
    const auto doomed = std::exchange(_doomed, {});
    _components->RemoveDoomed();
    for (const Node& object : doomed) delete object.Item();
  }));
}

Node LayerNode(Layer layer) {
  // The value of Layer is the index, so the names must keep the order of its values. Each is a
  // property of the root item.
  constexpr const char* kNames[] = {"hostGame", "learningGame", "splashBackground", "menuPanels", "questionPanels",
                                    "splash",   "gate",         "busyOverlay",      "popUp",      "errorView",
                                    "system"};
  return Node(current->Root().Get(kNames[static_cast<int>(layer)]).value<QQuickItem*>());
}

std::shared_ptr<void> HideLayer(Layer layer) { return current->Bridge().HideLayer(LayerNode(layer).Item()); }

ScaledCanvas LearningCanvas() { return ScaledCanvas(current->Root().Get("canvas").value<QQuickItem*>()); }

Future<bool> FirstPicture() { return current->FirstPicture(); }

void SetTemplateTexts(std::function<QString(const QString&)> lookUp) {
  if (current) current->Bridge().SetTexts(std::move(lookUp));
}

}  // namespace brenzo
