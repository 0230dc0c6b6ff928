/*
 * Gives the math tests their common start and records what the reward system reports. The steps
 * build on each other: sign in at a subtopic, launch to the level map, then begin a pack. From
 * construction on, payments and answers are gathered into lists in the order they come, which the
 * tests compare with what they expect.
 */
#pragma once

#include "app/frame/BrenzoUI.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/questions/rewards/BrenzoRewardSystem.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/records/Question.h"
#include "tests/support/journey/HomeSteps.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/MathSteps.h"

namespace brenzo {

class MathJourney : public Journey {
 protected:
  MathJourney() {
    // The events are static, so the handlers are registered under this fixture's listener. Whole
    // amounts are written without decimals, as in "shop 1".
    BrenzoRewardSystem::RewardEvent.Subscribe(
        &listener, [this](const QString& id, float coins) { paid.append(QString("%1 %2").arg(id).arg(coins)); });
    BrenzoRewardSystem::QuestionAnsweredEvent.Subscribe(&listener,
                                                        [this](const QString&, bool right) { answers.append(right); });
  }

  // A subtopic's id begins with its grade: "grade-1-doubles".
  void SignInAt(const std::string& subtopic = "grade-1-add-to-20") {
    // The second part between dashes is the grade: "grade-3-mirror" gives 3. An id without a
    // number there would give 0.
    const int grade = QString::fromStdString(subtopic).section('-', 1, 1).toInt();
    family = SignIn({.email = subtopic + "@example.com", .children = {{.grade = grade, .subtopic = subtopic}}});
  }
  void LaunchToGame() {
    Launch();
    ReachHome(ui);
    ui.Tap("HomePanel/PlayButton");
    ui.WaitUntilTappable("LevelMap/Level1");
  }
  void BeginPack(int questions) {
    Rewards().StartShopQuestions("pack", questions, 10);
    ReachQuestion(ui);
  }
  // Presses its place again and again, whatever comes to lie there.
  void Hammer(const QString& button, int taps = 10) {
    ui.WaitUntilTappable(button);
    const Node node = ui.Find(button);
    // Only the entry of the button itself passes the loop's condition; the others get no tap. Each
    // tap is followed by one frame, so the screen can change between taps.
    for (const ControlInfo& control : ui.Tree()) {
      for (int tap = 0; control.node == node && tap < taps; ++tap) {
        ui.TapAt(control.rectangle.center());
        ui.Step();
      }
    }
  }

  static BrenzoRewardSystem& Rewards() { return *BrenzoRewardSystem::Instance(); }
  static Question Current() { return *BrenzoQuestionsBase::Instance()->CurrentQuestion; }
  static int Purse() { return Prefs().GetInt("bubbles_coins"); }

  backend::Family family;
  // Each payment as "<id> <coins>".
  QStringList paid;
  QList<bool> answers;
};

}  // namespace brenzo
