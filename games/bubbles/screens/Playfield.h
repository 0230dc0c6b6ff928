#pragma once

#include <map>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/bubbles/rules/Round.h"

namespace brenzo::bubbles {

// Shows a round and takes the child's aim. A shot is settled in the round at once and then replayed here, so frames
// run only while something moves.
class Playfield : public Component {
 public:
  explicit Playfield(Node root);

  // Draws the round as it stands. It must stay until another one, or null, is shown.
  void Show(Round* round);
  // Skips to the end of whatever is moving.
  void FinishShot();

  // The round was won or ran out of shots, and its last shot has been shown.
  Event<> RoundEnded;

 private:
  bool TakesShots() const;
  void Aim(std::optional<double> angle);
  void Shoot(std::optional<double> angle);
  void Swap();
  void ShowLauncher();
  Node NewBubble(Colour colour, QPointF centre) const;
  // Takes the bubbles off the board, though not yet off the screen.
  std::vector<Node> Release(const std::vector<Cell>& cells);

  Routine Replay(Shot shot);
  static Routine Burst(Node bubble, double delay);
  static Routine Fall(Node bubble);

  Round* _round = nullptr;
  // From a shot until the next one may follow or the round's end is announced.
  bool _busy = false;
  std::map<Cell, Node> _bubbles;
  Node _bubbleLayer = Find<Node>("Bubbles");
};

}  // namespace brenzo::bubbles
