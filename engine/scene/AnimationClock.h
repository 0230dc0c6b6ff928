#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

#include "engine/core/Owner.h"

namespace brenzo {

// Puts the templates' animations on the test clock. On the real clock Qt's own driver follows the same time.
class AnimationClock : public QAnimationDriver, private Owner {
 public:
  AnimationClock();
  ~AnimationClock() override;

  qint64 elapsed() const override;

 protected:
  void start() override;

 private:
  double _startTime = 0;
  // While only pauses are running, Qt leaves the driver and times them by the wall clock. This prevents that.
  QVariantAnimation _endless;
};

}  // namespace brenzo
