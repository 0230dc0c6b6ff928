/*
 * Holds the steps that the tests of the parents' area share: through the gate and back home, into
 * the MathLab and out by its update button. Each step waits for the screen it leads to, so the
 * next can tap at once.
 */
#pragma once

#include <QJsonDocument>

#include "app/accounts/gate/BrenzoParentalControl.h"
#include "engine/scene/Layers.h"
#include "tests/support/journey/AccountSteps.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/Journey.h"

namespace brenzo {

class ParentsJourney : public Journey {
 protected:
  static constexpr char kStatistics[] = "/productservice/v1/statistics";

  void OpenParents() {
    ui.Tap("ParentsButton");
    PassGate(ui);
    ui.WaitUntilTappable("ParentScreen/BackButton");
  }

  void LeaveParents() {
    ui.Tap("ParentScreen/BackButton");
    ReachHome(ui);
  }

  // The control may lie outside the scrolled view, where a tap would miss it.
  void Press(const QString& path) {
    ui.WaitFor(path);
    ui.ScrollTo(path);
    ui.Tap(path);
  }

  void OpenMathlab() {
    Press("ChangeTopicButton");
    ui.WaitUntilTappable("UpdateButton");
  }

  void Update() {
    ui.Tap("UpdateButton");
    ui.WaitUntilTappable("ParentScreen/BackButton");
    EXPECT_FALSE(ui.IsShowing("MathPanel"));
  }

  void DismissNotice() {
    // A failed ASSERT leaves this function alone, and the calling test runs on.
    ASSERT_TRUE(ui.Until([&] { return ui.ShowsText("Something went wrong. Please try again."); }));
    ui.Tap("ButtonOne");
  }

  // The route must have been requested before, because back() on an empty list is undefined.
  QJsonObject LastReply(const std::string& route) const {
    return QJsonDocument::fromJson(QByteArray::fromStdString(server.Requests(route).back().replyBody)).object();
  }
};

}  // namespace brenzo
