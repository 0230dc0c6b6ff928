#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace brenzo {

// What the kit's Theme and Texts need from C++.
class KitBridge : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool portrait MEMBER _portrait CONSTANT)
  Q_PROPERTY(int textRevision MEMBER _textRevision NOTIFY textsChanged)
  Q_PROPERTY(bool drawsItemsIntoTextures READ DrawsItemsIntoTextures CONSTANT)

 public:
  explicit KitBridge(bool portrait) : _portrait(portrait) {}

  // The renderer draws items into textures of their own: layers and shader effect sources. The software renderer,
  // which the tests draw with, has none, and draws only what changed anyway.
  // Asked once a window has been made, which reads the backend that the environment asks for.
  static bool DrawsItemsIntoTextures() {
    return QQuickWindow::sceneGraphBackend() != QStringLiteral("software") &&
           QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
  }
  void SetTexts(std::function<QString(const QString&)> lookUp);
  Q_INVOKABLE QString lookUp(const QString& key) const { return _lookUp ? _lookUp(key) : key; }
  // A modal item that shows over the screen: while one does, the ambient motion under it stands still.
  Q_INVOKABLE void cover(QObject* item, bool covering);
  // An opaque item that fills the screen: while it shows, the layers below its own are hidden, and so neither drawn
  // nor moving. One that covers its parent hides the parent's other children as well.
  Q_INVOKABLE void hideBelow(QQuickItem* item, bool hiding, bool coversParent = false);
  // Hides one layer, as a page does, for as long as the result is held.
  std::shared_ptr<void> HideLayer(QQuickItem* layer);
  // The stage's layers, bottom up.
  void SetLayers(std::vector<QPointer<QQuickItem>> layers) { _layers = std::move(layers); }

 Q_SIGNALS:
  void textsChanged();

 private:
  void StopHiding(const void* hider);
  void ShowUnhiddenLayers();
  bool IsHidden(const QQuickItem* item) const;

  bool _portrait;
  int _textRevision = 0;
  std::function<QString(const QString&)> _lookUp;
  std::map<QObject*, std::shared_ptr<void>> _covers;
  // They go before the items on them.
  std::vector<QPointer<QQuickItem>> _layers;
  struct Hiding {
    std::vector<QQuickItem*> layers;
    // Children of the covered parent that showed when the hiding began; only they are shown again.
    std::vector<QPointer<QQuickItem>> siblings;
    QMetaObject::Connection end;
  };
  // By the page, or by the hold, that hides.
  std::map<const void*, Hiding> _hiders;
};

}  // namespace brenzo
