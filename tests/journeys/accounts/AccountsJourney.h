#pragma once

#include "tests/support/journey/AccountSteps.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/Journey.h"

namespace brenzo {

inline constexpr char kEmail[] = "parent@example.com";
inline constexpr char kPassword[] = "secret-1";
inline const QString kOddName = "Åsa <b>";

class AccountsJourney : public Journey {
 protected:
  // Without a stored splash video, a restart costs no real time.
  AccountsJourney() { server.Fail("/files/videos/*", 404); }

  // Closes the pop-up and tells what it said.
  QString DismissNotice() {
    ui.WaitFor("PopUp");
    const QString text = ui.Text("PopUp/Content");
    ui.Tap("PopUp/ButtonOne");
    return text;
  }

  void OpenParents() {
    ui.Tap("ParentsButton");
    PassGate(ui);
  }

  void PressInParents(const QString& button) {
    ui.WaitFor(button);
    ui.WaitUntilGone("WorkingScreen");
    ui.ScrollTo(button);
    ui.Tap(button);
  }
};

}  // namespace brenzo
