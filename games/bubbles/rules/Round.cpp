/*
 * Plays one level: a shot is traced on the present board, attached and counted, and then the
 * coming colours are chosen.
 */
#include "games/bubbles/rules/Round.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace brenzo::bubbles {
namespace {

// The share of a level's shots that may be used.
constexpr double kThreeStarShare = 0.6;
constexpr double kTwoStarShare = 0.85;

}  // namespace

Round::Round(const Level& level) : _board(level.board), _allowance(level.shots), _shotsLeft(level.shots) {}

Round::State Round::GetState() const {
  // Checked before the shots, so clearing the board with the last one still wins.
  if (_board.Bubbles().empty()) return State::Won;
  return _shotsLeft > 0 ? State::Playing : State::OutOfShots;
}

int Round::Stars() const {
  // With 20 shots allowed, up to 12 used earn three stars, up to 17 two, and more than that one.
  return 1 + (_shotsUsed <= kTwoStarShare * _allowance) + (_shotsUsed <= kThreeStarShare * _allowance);
}

std::optional<Shot> Round::Shoot(double angle) {
  if (GetState() != State::Playing) return std::nullopt;
  Shot shot{_loaded, Trace(_board, angle)};
  // A shot without a landing changes nothing on the board but is still used up.
  if (shot.flight.landing) shot.impact = _board.Attach(*shot.flight.landing, _loaded);
  --_shotsLeft;
  ++_shotsUsed;
  // Chosen after the board has changed, so a waiting colour that is no longer exposed gets
  // replaced.
  _loaded = Useful(_next);
  _next = Useful({});
  return shot;
}

Colour Round::Useful(std::optional<Colour> colour) const {
  const std::vector<Colour> exposed = _board.ExposedColours();
  if (exposed.empty()) return colour.value_or(Colour::Sky);
  if (colour && std::ranges::count(exposed, *colour) > 0) return *colour;
  // Colours repeat in the list, once per exposed bubble, so common ones have more entries to be
  // drawn from.
  return exposed[Random::Range(0, static_cast<int>(exposed.size()))];
}

}  // namespace brenzo::bubbles
