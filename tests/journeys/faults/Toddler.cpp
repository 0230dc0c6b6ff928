/*
 * Plays the app with random taps, scribbles and keys, all drawn from one generator, so an extra
 * draw anywhere changes the rest of a run. Play() makes one move: it picks a kind of move, waits
 * for controls if it needs one, chooses among them by weight and then pauses. Two kinds of dead
 * end throw a DriverError: nothing to tap for too long, and the same controls for too many moves.
 */
#include "tests/journeys/faults/Toddler.h"

#include <QKeySequence>
#include <QRegularExpression>

#include "engine/core/Loop.h"

namespace brenzo {
namespace {

constexpr double kStrayShare = 0.1;
constexpr double kKeyShare = 0.04;
constexpr double kScribbleShare = 0.08;
constexpr double kSameFrameShare = 0.15;
constexpr double kDoubleShare = 0.15;
constexpr double kRestShare = 0.1;
constexpr double kHastySeconds = 0.15;
constexpr double kRestSeconds = 2;
constexpr double kLookSeconds = 0.2;
constexpr double kDeadEndSeconds = 40;
constexpr int kDeadEndMoves = 200;
// Ways out are taken less often, or no series and no level would ever be played to its end.
constexpr double kWayOutWeight = 0.15;
constexpr int kTrailLength = 40;

}  // namespace

void Toddler::Play() {
  // The shares apply one after another: 10% of moves are strays, 4% of the other 90% are keys,
  // which makes 3.6%, and the remaining 86.4% go to a control.
  if (Chance(kStrayShare)) {
    TapOnceOrTwice(PointIn(_ui.WindowArea()), "anywhere");
  } else if (Chance(kKeyShare)) {
    HitKey();
  } else {
    const std::vector<ControlInfo> controls = AwaitControls();
    CheckForProgress(controls);
    const ControlInfo& control = Choose(controls);
    // A control may reach beyond the window, and a point out there would miss it.
    const QRectF area = control.rectangle & _ui.WindowArea();
    Chance(kScribbleShare) ? Scribble(area, control.path) : TapOnceOrTwice(PointIn(area), control.path);
  }
  // While a video plays, a pause would take real time.
  if (!MainLoop().IsHeldToRealTime()) _ui.Wait(Between(0, Chance(kRestShare) ? kRestSeconds : kHastySeconds));
}

void Toddler::Note(const QString& deed) {
  _trail.append(QString("%1 s: %2").arg(MainLoop().Now(), 0, 'f', 2).arg(deed));
  qInfo("%s", qPrintable(_trail.last()));
  if (_trail.size() > kTrailLength) _trail.removeFirst();
}

std::vector<ControlInfo> Toddler::AwaitControls() {
  // This comes to about 200 looks. A stray tap now and then may wake a screen that shows no
  // control.
  for (double waited = 0; waited < kDeadEndSeconds; waited += kLookSeconds) {
    if (auto controls = _ui.WithinReach(); !controls.empty()) return controls;
    if (Chance(kStrayShare)) TapOnceOrTwice(PointIn(_ui.WindowArea()), "anywhere");
    _ui.Wait(kLookSeconds);
  }
  throw DriverError("nothing can be tapped");
}

void Toddler::CheckForProgress(const std::vector<ControlInfo>& controls) {
  QStringList view;
  for (const ControlInfo& control : controls) view.append(control.path);
  // A view counts as unchanged when the paths are the same in the same order. The first sight
  // gives 0, and the 201st repeat in a row throws. Strays and keys don't count as moves here.
  _movesInView = std::exchange(_view, view) == view ? _movesInView + 1 : 0;
  if (_movesInView > kDeadEndMoves) throw DriverError("no tap leads anywhere");
}

// A control grows duller with each tap.
const ControlInfo& Toddler::Choose(const std::vector<ControlInfo>& controls) {
  static const QRegularExpression wayOut("(Cancel|Leave|SignOut|HomePanel.*/Play)[^/]*$");
  std::vector<double> weights;
  for (const ControlInfo& control : controls)
    weights.push_back((control.path.contains(wayOut) ? kWayOutWeight : 1.0) / (1 + _timesChosen[control.path]));
  const ControlInfo& choice = controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_dice)];
  ++_timesChosen[choice.path];
  return choice;
}

void Toddler::TapOnceOrTwice(QPointF point, const QString& name) {
  const int atOnce = Chance(kSameFrameShare) ? 2 : 1;
  // Each further round has a chance of 15%, so there can be more than two, all at the same point.
  // Callers that count taps may therefore overshoot their goal.
  do {
    Note(QString("%1 x %2 at %3, %4").arg(atOnce).arg(name).arg(qRound(point.x())).arg(qRound(point.y())));
    _ui.TapAt(point, atOnce);
    _taps += atOnce;
  } while (Chance(kDoubleShare));
}

void Toddler::Scribble(const QRectF& area, const QString& name) {
  Note("scribble on " + name);
  // The stroke begins on the control and may end anywhere in the window, yet counts as one tap.
  _ui.DragAlong({PointIn(area).toPoint(), PointIn(area).toPoint(), PointIn(_ui.WindowArea()).toPoint()});
  ++_taps;
}

void Toddler::HitKey() {
  constexpr Qt::Key kKeys[] = {Qt::Key_A, Qt::Key_7, Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape};
  const Qt::Key key = kKeys[_dice() % std::size(kKeys)];
  Note("key " + QKeySequence(key).toString());
  _ui.PressKey(key);
}

QPointF Toddler::PointIn(const QRectF& area) {
  // The right and bottom edges lie just outside an area, hence the 1 taken off: from 20 with a
  // width of 100, x stays between 20 and 119. The area must measure at least 1 each way. Braces
  // fix the order of the draws, x before y.
  return {Between(area.left(), area.right() - 1), Between(area.top(), area.bottom() - 1)};
}

}  // namespace brenzo
