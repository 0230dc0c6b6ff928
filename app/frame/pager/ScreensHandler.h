#pragma once

#include <vector>

#include "app/frame/pager/BrenzoScreen.h"

namespace brenzo {

// The grown-ups' pager: a few picture pages on what the app is for. It closes itself after the last one.
class ScreensHandler : public Component, public Singleton<ScreensHandler> {
 public:
  ScreensHandler();

  // Shows the pager at its current page.
  void Open();
  void SelectScreen();
  // It never goes back: without `increment` the current page is shown again.
  void ChangeScreen(bool increment);

 private:
  std::vector<BrenzoScreen*> _screens;
  Node _dots = Find("Dots");
  int _index = 0;
};

inline ScreensHandler& GrownUpsPager() { return InstanceOrNew<ScreensHandler>(); }

}  // namespace brenzo
