#pragma once

#include <functional>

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

 Q_SIGNALS:
  void textsChanged();

 private:
  bool _portrait;
  int _textRevision = 0;
  std::function<QString(const QString&)> _lookUp;
};

}  // namespace brenzo
