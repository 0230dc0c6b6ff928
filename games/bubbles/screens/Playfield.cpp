/*
 * Draws a round's bubbles and launcher, shows where an aimed shot would go, and animates each
 * shot. The round takes the whole shot in one call, and a coroutine then replays the outcome, so
 * the screen lags behind the rules until the replay ends. A map from cells to nodes joins the two:
 * the landed bubble enters it before the popped and dropped ones are taken out. Until the replay
 * has caught up, a busy flag holds off aiming, shooting and swapping.
 */
#include "games/bubbles/screens/Playfield.h"

#include "engine/core/Random.h"
#include "games/bubbles/screens/Sounds.h"

namespace brenzo::bubbles {
namespace {

// Lengths are in bubble widths.
constexpr double kSpeed = 24;
constexpr double kFallDistance = 5;
constexpr double kFallDrift = 0.8;
constexpr std::size_t kFirstDotStep = 32;
constexpr std::size_t kStepsBetweenDots = 11;

constexpr double kSettleSeconds = 0.06;
constexpr double kBurstSeconds = 0.3;
constexpr double kSecondsBetweenBursts = 0.035;
constexpr double kFallSeconds = 0.65;
constexpr double kSecondsBeforeOutcome = 0.9;

// Its picture in Bubbles/, and its tone in the theme.
QString NameOf(Colour colour) {
  // Indexed by the enum's value, so the names must keep the order of Colour and cover all of it.
  constexpr const char* kNames[] = {"berry", "sun", "leaf", "sky", "grape"};
  return kNames[static_cast<int>(colour)];
}

std::optional<double> AngleOf(const QVariantList& pointer) { return AngleTowards(pointer[0].toPointF()); }

// The node is taken by value because the coroutine outlives the call that started it. The lambda
// may refer to locals, since they stay in the coroutine's frame while the tween is awaited.
Routine Glide(Node bubble, QPointF to, double seconds, Ease ease) {
  const QPointF from = bubble.Get("centre").toPointF();
  const std::function<void(double)> move = [&](double progress) {
    bubble.Set("centre", from + (to - from) * progress);
  };
  co_await Tween(seconds, ease, move);
}

}  // namespace

Playfield::Playfield(Node root) : Component(std::move(root)) {
  Root().Set("columns", Board::kColumns);
  Root().Set("launcher", kLauncher);
  Root().On("aimed", this, [this](const QVariantList& pointer) { Aim(AngleOf(pointer)); });
  Root().On("aimLeft", this, [this] { Aim({}); });
  Root().On("fired", this, [this](const QVariantList& pointer) { Shoot(AngleOf(pointer)); });
  Find<Button>("SwapButton").OnClick(this, &Playfield::Swap);
}

void Playfield::Show(Round* round) {
  // Comes first, or a replay still under way would go on using nodes and map entries that are
  // removed below. A stopped replay can't clear the busy flag either, so that is done here.
  StopRoutines();
  _round = round;
  _busy = false;
  _bubbles.clear();
  _bubbleLayer.DestroyChildren();
  Aim({});
  if (!_round) return;
  const Board& board = _round->GetBoard();
  for (const Cell cell : board.Bubbles()) _bubbles[cell] = NewBubble(*board.At(cell), cell.Centre());
  ShowLauncher();
}

void Playfield::FinishShot() {
  // Read before Show clears the flag. A round that ended earlier is no longer busy, so its end
  // isn't announced again.
  const bool endsRound = _busy && _round->GetState() != Round::State::Playing;
  Show(_round);
  if (endsRound) RoundEnded.Raise();
}

bool Playfield::TakesShots() const { return _round && !_busy && _round->GetState() == Round::State::Playing; }

void Playfield::Aim(std::optional<double> angle) {
  QVariantList dots;
  std::optional<Cell> landing;
  if (angle && TakesShots()) {
    const Flight flight = Trace(_round->GetBoard(), *angle);
    // A flight of 60 points gets dots at 32 and 43. The next, at 54, is left out because 54 + 11
    // isn't below 60, which keeps the dots clear of the flight's end.
    for (std::size_t step = kFirstDotStep; step + kStepsBetweenDots < flight.points.size(); step += kStepsBetweenDots) {
      dots.append(flight.points[step]);
    }
    landing = flight.landing;
    Root().Set("angle", *angle);
  }
  Root().Set("dots", dots);
  Root().Set("landing", landing ? landing->Centre() : QPointF());
}

void Playfield::Shoot(std::optional<double> angle) {
  // The guide goes even when the shot is then refused.
  Aim({});
  if (!angle || !TakesShots()) return;
  _busy = true;
  Root().Set("angle", *angle);
  Root().Set("untouched", false);
  // The result can be dereferenced because TakesShots has just found the round in play.
  Start(Replay(*_round->Shoot(*angle)));
}

void Playfield::Swap() {
  if (!TakesShots()) return;
  _round->Swap();
  Play(Sound::Click);
  ShowLauncher();
}

void Playfield::ShowLauncher() {
  const bool playing = _round->GetState() == Round::State::Playing;
  Root().Set("shotsLeft", _round->ShotsLeft());
  Root().Set("loaded", playing ? NameOf(_round->Loaded()) : "");
  // The last shot has no successor, so with one shot left the next colour is blank although the
  // round still holds one.
  Root().Set("next", playing && _round->ShotsLeft() > 1 ? NameOf(_round->Next()) : "");
}

Node Playfield::NewBubble(Colour colour, QPointF centre) const {
  return Node::Load("games/bubbles/screens/Bubble.qml", _bubbleLayer, {{"tone", NameOf(colour)}, {"centre", centre}});
}

// Each cell must be in the map and be listed once: extract gives an empty handle for a missing
// key, and that has no mapped value to read.
std::vector<Node> Playfield::Release(const std::vector<Cell>& cells) {
  std::vector<Node> bubbles;
  for (const Cell cell : cells) bubbles.push_back(_bubbles.extract(cell).mapped());
  return bubbles;
}

Routine Playfield::Replay(Shot shot) {
  const Node bubble = NewBubble(shot.colour, kLauncher);
  const std::vector<QPointF>& points = shot.flight.points;
  const double lastStep = static_cast<double>(points.size() - 1);
  const std::function<void(double)> fly = [&](double progress) {
    // Progress runs over the indices: with 101 points, 0.25 shows point 25.
    bubble.Set("centre", points[qRound(progress * lastStep)]);
  };
  Root().Set("loaded", "");
  Play(Sound::Shoot);
  // The length of the path over the speed, so a flight of 12 widths takes half a second.
  co_await Tween(lastStep * Flight::kStep / kSpeed, Ease::Linear, fly);

  if (const auto landing = shot.flight.landing) {
    // Entered before the releases below, which look up the landed bubble too if its own cell is
    // among those popped.
    _bubbles[*landing] = bubble;
    const QPointF rest = landing->Centre();
    co_await Glide(bubble, rest, kSettleSeconds, Ease::OutQuad);
  } else {
    Start(Burst(bubble, 0));
  }
  Play(shot.impact.popped.empty() ? Sound::Stick : Sound::Pop);
  if (!shot.impact.dropped.empty()) Play(Sound::Drop);
  for (int order = 0; const Node& popped : Release(shot.impact.popped)) {
    // Started without waiting, so the bursts overlap: the fourth begins 3 * 0.035 = 0.105 seconds
    // after the first. Play can go on while they finish.
    Start(Burst(popped, order++ * kSecondsBetweenBursts));
  }
  for (const Node& dropped : Release(shot.impact.dropped)) Start(Fall(dropped));
  ShowLauncher();

  const bool endsRound = _round->GetState() != Round::State::Playing;
  if (endsRound) co_await Seconds(kSecondsBeforeOutcome);
  // Cleared before the event, so that a handler calling FinishShot doesn't raise it a second time.
  _busy = false;
  if (endsRound) RoundEnded.Raise();
}

Routine Playfield::Burst(Node bubble, double delay) {
  const std::function<void(double)> burst = [&](double progress) { bubble.Set("burst", progress); };
  if (delay > 0) co_await Seconds(delay);
  co_await Tween(kBurstSeconds, Ease::OutQuad, burst);
  bubble.Destroy();
}

Routine Playfield::Fall(Node bubble) {
  const QPointF to = bubble.Get("centre").toPointF() + QPointF(Random::Between(-kFallDrift, kFallDrift), kFallDistance);
  bubble.BringToFront();
  // InBack first draws back a little, so the bubble hops up before it drops.
  co_await Glide(bubble, to, kFallSeconds, Ease::InBack);
  co_await Burst(bubble, 0);
}

}  // namespace brenzo::bubbles
