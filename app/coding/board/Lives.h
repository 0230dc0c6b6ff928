#pragma once

#include "engine/scene/Node.h"

namespace brenzo {

// A handle to "LiveHolder": the hearts beside the puzzle, which are lost from the last to the first.
class Lives : public Node {
 public:
  using Node::Node;

  static constexpr int kCount = 3;

  // Shows at once what that many failed runs leave.
  void ShowLives(int failures) const;
  // The character flies into the heart that its nth failure costs, and stays hidden; then the heart fades.
  Routine LoseLife(int failures, Node character) const;

 private:
  Node Heart(int index) const { return Find(QString("Life%1").arg(index + 1)); }
};

}  // namespace brenzo
