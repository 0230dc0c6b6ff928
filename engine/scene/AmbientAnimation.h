#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QQmlProperty>
#include <QQmlPropertyValueSource>

#include "engine/core/Owner.h"

namespace brenzo {

// The endless, slow motion of templates, behind the kit's AmbientAnimation. It moves its property from `from` to `to`
// over and over, or there and back with `backAndForth`, at the ambient pace of the engine's one clock rather than at
// every frame of the screen. Like ambient motion in C++, it stands still while a dialog covers the screen, unless it
// is `aboveCovers`.
class AmbientAnimation : public QObject, public QQmlPropertyValueSource, public QQmlParserStatus, private Owner {
  Q_OBJECT
  Q_INTERFACES(QQmlPropertyValueSource QQmlParserStatus)
  Q_PROPERTY(double from MEMBER _from NOTIFY motionChanged)
  Q_PROPERTY(double to MEMBER _to NOTIFY motionChanged)
  // Milliseconds, as in the templates' own animations; one way when it goes there and back.
  Q_PROPERTY(int duration MEMBER _duration NOTIFY motionChanged)
  Q_PROPERTY(bool backAndForth MEMBER _backAndForth NOTIFY motionChanged)
  // One of the templates' Easing types.
  Q_PROPERTY(int easing MEMBER _easing NOTIFY motionChanged)
  Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)
  // For what shows above any dialog, such as the busy overlay's spinner.
  Q_PROPERTY(bool aboveCovers MEMBER _aboveCovers NOTIFY motionChanged)

 public:
  using QObject::QObject;

  void setTarget(const QQmlProperty& property) override { _target = property; }
  void classBegin() override {}
  void componentComplete() override;

  bool IsRunning() const { return _running; }
  void SetRunning(bool running);

  // The value at `seconds` since the start, from `from` at 0.
  double ValueAt(double seconds) const;

 Q_SIGNALS:
  void motionChanged();
  void runningChanged();

 private:
  Routine Move();
  double Clock() const;

  QQmlProperty _target;
  double _from = 0;
  double _to = 1;
  int _duration = 1000;
  bool _backAndForth = false;
  int _easing = 0;
  bool _running = true;
  bool _aboveCovers = false;
  bool _complete = false;
};

}  // namespace brenzo
