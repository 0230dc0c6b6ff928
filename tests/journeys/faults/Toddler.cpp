#include "tests/journeys/faults/Toddler.h"

#include <QRegularExpression>

#include "engine/core/Loop.h"

namespace brenzo {
namespace {

constexpr double kStrayShare = 0.1;
constexpr double kScribbleShare = 0.08;
constexpr double kSameFrameShare = 0.15;
constexpr double kDoubleShare = 0.15;
constexpr double kRestShare = 0.1;
constexpr double kHastySeconds = 0.15;
constexpr double kRestSeconds = 2;
constexpr double kLookSeconds = 0.2;
constexpr double kDeadEndSeconds = 40;
// Ways out are taken less often, or no series and no level would ever be played to its end.
constexpr double kWayOutWeight = 0.1;
constexpr int kTrailLength = 40;

}  // namespace

void Toddler::Play() {
  if (Chance(kStrayShare)) {
    TapOnceOrTwice(PointIn(_ui.WindowArea()), "anywhere");
  } else {
    const ControlInfo control = Choose(AwaitControls());
    const QRectF area = control.rectangle & _ui.WindowArea();
    Chance(kScribbleShare) ? Scribble(area, control.path) : TapOnceOrTwice(PointIn(area), control.path);
  }
  _ui.Wait(Between(0, Chance(kRestShare) ? kRestSeconds : kHastySeconds));
}

void Toddler::Note(const QString& deed) {
  _trail.append(QString("%1 s: %2").arg(MainLoop().Now(), 0, 'f', 2).arg(deed));
  qInfo("%s", qPrintable(_trail.last()));
  if (_trail.size() > kTrailLength) _trail.removeFirst();
}

std::vector<ControlInfo> Toddler::AwaitControls() {
  for (double waited = 0; waited < kDeadEndSeconds; waited += kLookSeconds) {
    if (auto controls = _ui.WithinReach(); !controls.empty()) return controls;
    if (Chance(kStrayShare)) TapOnceOrTwice(PointIn(_ui.WindowArea()), "anywhere");
    _ui.Wait(kLookSeconds);
  }
  throw DriverError("nothing can be tapped");
}

const ControlInfo& Toddler::Choose(const std::vector<ControlInfo>& controls) {
  static const QRegularExpression wayOut("(Cancel|Leave|SignOut|Back|HomePanel/Play)[^/]*$");
  std::vector<double> weights;
  for (const ControlInfo& control : controls) weights.push_back(control.path.contains(wayOut) ? kWayOutWeight : 1);
  return controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_dice)];
}

void Toddler::TapOnceOrTwice(QPointF point, const QString& name) {
  const int atOnce = Chance(kSameFrameShare) ? 2 : 1;
  do {
    Note(QString("%1 x %2 at %3, %4").arg(atOnce).arg(name).arg(qRound(point.x())).arg(qRound(point.y())));
    _ui.TapAt(point, atOnce);
    _taps += atOnce;
  } while (Chance(kDoubleShare));
}

void Toddler::Scribble(const QRectF& area, const QString& name) {
  Note("scribble on " + name);
  _ui.DragAlong({PointIn(area).toPoint(), PointIn(area).toPoint(), PointIn(_ui.WindowArea()).toPoint()});
  ++_taps;
}

QPointF Toddler::PointIn(const QRectF& area) {
  return {Between(area.left(), area.right() - 1), Between(area.top(), area.bottom() - 1)};
}

}  // namespace brenzo
