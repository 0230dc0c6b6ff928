#pragma once

#include <random>

#include "tests/support/driver/Driver.h"

namespace brenzo {

// Taps at random: mostly on controls, often twice, seldom with a pause. The same seed gives the same taps.
class Toddler {
 public:
  Toddler(Driver& ui, unsigned seed) : _ui(ui), _dice(seed) {}

  // One tap, double tap or scribble, and the pause after it. Throws when nothing can be tapped for too long.
  void Play();
  bool Chance(double share) { return std::bernoulli_distribution(share)(_dice); }

  int Taps() const { return _taps; }
  // What was done last, for the report of a failure.
  QString Trail() const { return _trail.join('\n'); }
  void Note(const QString& deed);

 private:
  std::vector<ControlInfo> AwaitControls();
  const ControlInfo& Choose(const std::vector<ControlInfo>& controls);
  void TapOnceOrTwice(QPointF point, const QString& name);
  void Scribble(const QRectF& area, const QString& name);
  QPointF PointIn(const QRectF& area);
  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_dice); }

  Driver& _ui;
  std::mt19937 _dice;
  int _taps = 0;
  QStringList _trail;
};

}  // namespace brenzo
