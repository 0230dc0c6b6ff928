/*
 * Gives the home-screen tests their shared steps: reaching the home screen or the tour in each
 * window shape, passing the gate, scrolling, and reading the events the device recorded.
 */
#pragma once

#include <functional>

#include <QJsonArray>

#include "app/home/BrenzoHomeGameScreen.h"
#include "engine/storage/Preferences.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/Journey.h"

namespace brenzo {

class HomeJourney : public Journey {
 protected:
  // Valid only while the home screen exists; after a sign-out the instance is null.
  static BrenzoHomeGameScreen& Home() { return *BrenzoHomeGameScreen::Instance(); }

  void WaitForEvent(const QString& event, double timeout = Driver::kDefaultTimeout) {
    // An event sent earlier satisfies this at once; running out of time throws and so ends the
    // test.
    if (!ui.Until([&] { return Count(event) > 0; }, timeout)) throw DriverError("no event " + event);
  }
  QString ParameterOf(const QString& event, const QString& name) const {
    // "(none)" stands for a missing parameter; the event itself must already have been sent.
    return device.LastEvent(event).value().Parameter(name).value_or("(none)");
  }
  void PassGate() { ui.Drag("ParentCheckPanel/Slider", {{0.08, 0.5}, {0.4, 0.5}, {0.7, 0.5}, {0.99, 0.5}}); }
  // A family with one child, at home in each orientation and window size.
  void AtHomeInEveryShape(const std::function<void(bool portrait)>& check) {
    SignIn({.children = {{}}});
    InEveryShape(
        [this] {
          Launch();
          ReachHome(ui);
        },
        check);
  }
  // A new family's tour at its first step, in each orientation and window size.
  void AtTheTourInEveryShape(const std::function<void(bool portrait)>& check) {
    server.Fail("/files/videos/*", 404);
    SignIn({.children = {{}}});
    InEveryShape(
        [this] {
          // Without this the next shape would resume the tour at the stored step.
          EditStorage([] { Prefs().DeleteKey("TutIndex"); });
          Launch();
          ui.WaitFor("TutPanel", 40);
          ui.Wait(0.4);
        },
        check);
  }
  void ScrollToEnd(const QString& area) {
    // Each drag covers 0.8 of the area's height, so three move up to 2.4 heights.
    for (int i = 0; i < 3; ++i) ui.Drag(area, {{0.5, 0.9}, {0.5, 0.8}, {0.5, 0.5}, {0.5, 0.1}});
    ui.Wait(1);
  }
};

}  // namespace brenzo
