#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QObject>

namespace brenzo {

// What the kit's Theme and Texts need from C++.
class KitBridge : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool portrait MEMBER _portrait CONSTANT)
  Q_PROPERTY(int textRevision MEMBER _textRevision NOTIFY textsChanged)

 public:
  explicit KitBridge(bool portrait) : _portrait(portrait) {}

  void SetTexts(std::function<QString(const QString&)> lookUp);
  Q_INVOKABLE QString lookUp(const QString& key) const { return _lookUp ? _lookUp(key) : key; }
  // A modal item that shows over the screen: while one does, the ambient motion under it stands still.
  Q_INVOKABLE void cover(QObject* item, bool covering);

 Q_SIGNALS:
  void textsChanged();

 private:
  bool _portrait;
  int _textRevision = 0;
  std::function<QString(const QString&)> _lookUp;
  std::map<QObject*, std::shared_ptr<void>> _covers;
};

}  // namespace brenzo
