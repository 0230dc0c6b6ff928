/*
 * Steps through three ready-made pages with a single index: the next button raises it, and
 * SelectScreen then shows the matching page, moves the dots and logs the page as reached. After
 * the last page the pager hides and the index returns to 0, so the next opening starts at the
 * beginning.
 */
#include "app/frame/pager/ScreensHandler.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "engine/scene/Layers.h"

namespace brenzo {
namespace {

// The kinds without an event here yield nothing, and SelectScreen then also leaves the previous
// screen's name alone.
std::optional<EventName> ReachedEventOf(AllScreens kind) {
  switch (kind) {
    case AllScreens::learning:
      return EventName::SorryToInterruptScreen_1_reached;
    case AllScreens::platform:
      return EventName::SorryToInterruptScreen_2_reached;
    case AllScreens::safe:
      return EventName::SorryToInterruptScreen_3_reached;
    default:
      return std::nullopt;
  }
}

}  // namespace

ScreensHandler::ScreensHandler() : Component("app/frame/pager/ScreensHandler.qml", LayerNode(Layer::Gate)) {
  _screens = {Create<BrenzoScreen>(Find("LearningPage"), AllScreens::learning, "Generic_GrownUps_LearningImage"),
              Create<BrenzoScreen>(Find("PlatformPage"), AllScreens::platform, "Generic_GrownUps_PlatformImage"),
              Create<BrenzoScreen>(Find("SafePage"), AllScreens::safe, "Generic_GrownUps_SafeImage")};
  _dots.Set("count", static_cast<int>(_screens.size()));
  Find<Button>("NextButton").OnClick(this, [this] { ChangeScreen(true); });
}

void ScreensHandler::Open() {
  Root().Show();
  SelectScreen();
}

void ScreensHandler::SelectScreen() {
  for (const BrenzoScreen* screen : _screens) screen->Root().SetVisible(screen == _screens[_index]);
  _dots.Set("current", _index);
  if (const auto event = ReachedEventOf(_screens[_index]->screenType)) {
    Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::GrownUpScreen);
    Analytics().LogBrenzoEvent(*event);
  }
}

void ScreensHandler::ChangeScreen(bool increment) {
  if (increment) ++_index;
  // With three pages, a press on the last one raises the index from 2 to 3, so the pager closes
  // before anything reads past the end.
  if (_index < std::ssize(_screens)) return SelectScreen();
  Root().Hide();
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::GrownUpScreen);
  _index = 0;
}

}  // namespace brenzo
