#pragma once

#include "app/questions/hints/HintObjects.h"

namespace brenzo {

// The look of one button of a math grid, in the colours that the server-driven texts give.
class GridOptionUI : private Owner {
 public:
  explicit GridOptionUI(const GridCell& cell);

  void ShowSelection(bool val);
  bool IsSelected() const { return isSelected; }
  void ShowCorrectAns();
  void ShowWrongAns();

 private:
  void ShowVerdict(const char* colorKey, const char* verdict) const;
  void AnimateHighlight();

  GridCell _cell;
  bool isSelected = false;
};

}  // namespace brenzo
