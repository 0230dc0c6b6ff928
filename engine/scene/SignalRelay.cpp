/*
 * Finds a signal by name at run time and passes its arguments to a handler as QVariants.
 * RelaySignal makes a relay object, owned by the sender, which reads each call's raw arguments by
 * the signal's parameter types.
 */
#include "engine/scene/SignalRelay.h"

#include <QMetaMethod>

#include "engine/core/Log.h"

namespace brenzo {
namespace {

// An object with one slot, just past QObject's own, that takes any arguments.
class SignalRelay : public QObject {
 public:
  SignalRelay(QObject* sender, QMetaMethod signal, Lifetime life, std::function<void(const QVariantList&)> handler)
      : QObject(sender), _signal(signal), _life(std::move(life)), _handler(std::move(handler)) {
    QMetaObject::connect(sender, signal.methodIndex(), this, QObject::staticMetaObject.methodCount());
  }

  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
    id = QObject::qt_metacall(call, id, arguments);
    // QObject has taken its own methods off the id, so 0 is the relay's slot.
    if (id != 0 || call != QMetaObject::InvokeMetaMethod) return id;
    // The relay outlasts `life` until the next signal, and goes later because this call still runs
    // in it.
    if (!_life.IsAlive()) {
      deleteLater();
      return -1;
    }
    QVariantList values;
    for (int i = 0; i < _signal.parameterCount(); ++i) {
      const QMetaType type = _signal.parameterMetaType(i);
      // Place 0 is for the return value, so the parameters start at 1.
      const void* value = arguments[i + 1];
      values.append(type.id() == QMetaType::QVariant ? *static_cast<const QVariant*>(value) : QVariant(type, value));
    }
    CallSafely([&] { _handler(values); });
    return -1;
  }

 private:
  QMetaMethod _signal;
  Lifetime _life;
  std::function<void(const QVariantList&)> _handler;
};

}  // namespace

bool RelaySignal(QObject* sender, const char* signal, Lifetime life, std::function<void(const QVariantList&)> handler) {
  const QMetaObject* type = sender->metaObject();
  // Backwards, so that a derived type's signal is found before its base's of the same name.
  for (int index = type->methodCount() - 1; index >= 0; --index) {
    const QMetaMethod method = type->method(index);
    if (method.methodType() != QMetaMethod::Signal || method.name() != signal) continue;
    new SignalRelay(sender, method, std::move(life), std::move(handler));
    return true;
  }
  return false;
}

}  // namespace brenzo
