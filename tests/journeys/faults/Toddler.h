#pragma once

#include <map>
#include <random>

#include "tests/support/driver/Driver.h"

namespace brenzo {

// Taps at random: mostly on controls, often twice, seldom with a pause. The same seed gives the same taps.
class Toddler {
 public:
  Toddler(Driver& ui, unsigned seed) : _ui(ui), _dice(seed) {}

  // One tap, double tap or scribble, and the pause after it. Throws at a dead end.
  void Play();
  bool Chance(double share) { return std::bernoulli_distribution(share)(_dice); }
  // Makes every control as interesting as it was at first.
  void Forget() { _timesChosen.clear(); }

  int Taps() const { return _taps; }
  // What was done last, for the report of a failure.
  QString Trail() const { return _trail.join('\n'); }
  void Note(const QString& deed);

 private:
  std::vector<ControlInfo> AwaitControls();
  void CheckForProgress(const std::vector<ControlInfo>& controls);
  const ControlInfo& Choose(const std::vector<ControlInfo>& controls);
  void TapOnceOrTwice(QPointF point, const QString& name);
  void Scribble(const QRectF& area, const QString& name);
  void HitKey();
  QPointF PointIn(const QRectF& area);
  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_dice); }

  Driver& _ui;
  std::mt19937 _dice;
  int _taps = 0;
  QStringList _trail;
  std::map<QString, int> _timesChosen;
  // What was within reach at the last move, and for how many moves it has been so.
  QStringList _view;
  int _movesInView = 0;
};

}  // namespace brenzo
