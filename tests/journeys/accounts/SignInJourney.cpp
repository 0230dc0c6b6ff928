/*
 * Walks through the ways into an account: sign-up, log-in by password or by a code from the
 * server's outbox, password reset and change, and a guest's upgrade. It also checks the slider
 * gate in front of the parents' screens, and the focus and caret of the sign-in fields. The tests
 * act through the screens, apart from two that call the app's singletons to open the gate or a
 * screen directly. Families and the platform are set before the launch, while token expiry and
 * server failures come between steps, just before the request that should meet them.
 */
#include <cmath>

#include <QGuiApplication>
#include <QStyleHints>

#include "app/accounts/gate/BrenzoParentalControl.h"
#include "app/accounts/sign-in/BrenzoRegistration.h"
#include "tests/journeys/accounts/AccountsJourney.h"

namespace brenzo {
namespace {

// The columns of `area` in which two pictures of the window differ: the caret, when one of them shows it.
std::vector<int> ColumnsThatDiffer(const QImage& one, const QImage& other, const QRect& area) {
  // The columns come out in rising order, so callers may take the front as the left edge and the
  // back as the right one. The area is in the pictures' own pixels and must lie within both of
  // them; equal pictures give an empty list.
  std::vector<int> columns;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (one.pixel(x, y) != other.pixel(x, y)) {
        // One differing row is enough. Leaving the inner loop here lists a column once, however
        // tall the caret is, so the size of the list is the caret's width.
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

TEST_F(AccountsJourney, ANewAccountWithAPasswordGoesOnToItsFirstChild) {
  Launch();
  OpenSignIn(ui);
  ui.Tap("NewAccountButton");
  ui.Tap("CreateAccountScreen/BenefitsButton");
  KeepShot(ui, "accounts-benefits");
  for (int page = 1; page <= 3; ++page) ui.Tap(QString("ScreenShot%1/NextButton").arg(page));
  // One tap on the button has to mark all three controls: the address is still empty, the password
  // has five letters and the terms are not accepted.
  ui.Type("CreateAccountScreen/PasswordField", "short");
  ui.Tap("CreateAccountButton");
  ui.Tap("InfoScreen/CloseButton");
  for (const QString control : {"EmailField", "PasswordField", "TermsToggle"}) {
    EXPECT_TRUE(ui.IsShowing("CreateAccountScreen/" + control + "/ErrorImage")) << control;
  }
  KeepShot(ui, "accounts-create");

  ui.Type("CreateAccountScreen/EmailField", kEmail);
  ui.Type("CreateAccountScreen/PasswordField", kPassword);
  ui.Tap("CreateAccountScreen/TermsToggle");
  // The toggle asks a question of its own, which has to be answered before the account can be
  // created.
  ui.Tap("TermsYesButton");
  ui.Tap("CreateAccountButton");
  ui.Type("NicknameField", kOddName);
  // A new account has no child to go back to, so its first child's form offers no way out. The
  // Return key then submits it in place of the button.
  EXPECT_FALSE(ui.IsShowing("CreatePlayerScreen/BackButton"));
  ui.PressKey(Qt::Key_Return);
  ReachHome(ui);
  EXPECT_EQ(LastBody("POST /player")["nickname"], kOddName);
  EXPECT_EQ(LastBody("POST /player")["subject"], "math");
  EXPECT_EQ(ui.Text("TopPanel/PlayerName"), kOddName);
}

TEST_F(AccountsJourney, AWrongPasswordIsToldAndTheRightOneLeadsHome) {
  server.SeedFamily({.password = kPassword, .children = {{}}});
  Launch();
  OpenSignIn(ui);
  KeepShot(ui, "accounts-sign-in");
  ui.Tap("LoginButton");
  EXPECT_TRUE(ui.IsShowing("EmailField/ErrorImage") && ui.IsShowing("PasswordField/ErrorImage"));
  LogIn(ui, kEmail, "not-it");
  // The notice that the parent reads and the message reported with the failure must be the same
  // words.
  EXPECT_EQ(DismissNotice(), device.LastEvent("LoginScreen_loginFailure")->Parameter("message"));
  EXPECT_FALSE(ui.ShowsText("not-it"));
  // The typed password stays hidden until the eye is tapped, which is why the same text is looked
  // for before and after.
  ui.Tap("SigninScreen/EyeButton");
  EXPECT_TRUE(ui.ShowsText("not-it"));

  LogIn(ui, kEmail, kPassword);
  ReachHome(ui);
  // Checked last, when the successful log-in with this password has had its chance to write to the
  // log.
  EXPECT_FALSE(log.Contains(kPassword));
}

// Back on the first page, the sign-in screen's field lets go of the keys: its caret would go on blinking unseen, and
// draw the whole window twice a second.
TEST_F(AccountsJourney, AFieldThatLeavesTheScreenLetsGoOfTheKeys) {
  Launch();
  OpenSignIn(ui);
  // The node is taken while its page still shows, so that the very same field can be asked again
  // after the page has gone.
  const Node field = ui.Find("SigninScreen/EmailField");
  EXPECT_TRUE(field.Get("activeFocus").toBool());
  ui.Tap("SigninScreen/BackButton");
  ui.WaitUntilTappable("GetStarted/ContinueButton");
  EXPECT_FALSE(field.Get("activeFocus").toBool());
}

// A parent typing an address sees the caret after every letter, in every window: solid, at least as wide on screen as
// the field's border and at least a device pixel, on whole pixels, blinking at the platform's pace, and gone once the
// field lets go of the keys.
TEST_F(AccountsJourney, TheCaretShowsWholeAfterEveryLetterAndBlinks) {
  if (NotAtThisRatio()) GTEST_SKIP() << kNotAtThisRatio;
  // The platform gives the time of a whole blink, on and off, in milliseconds; this is half of it
  // in seconds. A flash time of 1000 gives 0.5.
  const double halfBlink = QGuiApplication::styleHints()->cursorFlashTime() / 2000.0;
  // The waits below step from just before the half blink to just after it and need this much room.
  // A platform that doesn't blink at all would report 0 and leave nothing to see.
  ASSERT_GT(halfBlink, 0.1);
  const QString address = "fam1@example.com";
  const QString field = "SigninScreen/EmailField";
  const auto reach = [this] {
    Launch();
    OpenSignIn(ui);
  };
  InEveryShape(reach, [&](bool) {
    const Node item = ui.Find(field);
    // Device pixels for one unit of the field's own size. A field 400 units wide that covers 200
    // of the window at a ratio of 2 gives 200 / 400 * 2 = 1.
    const double pixelsPerUnit = ui.Area(field).width() / item.Size().width() * ui.Picture().devicePixelRatio();
    const double border =
        item.Get("background").value<QObject*>()->property("border").value<QObject*>()->property("width").toDouble();
    // The border's width on screen, but for the error of measuring it from the field's place.
    const double least = std::max(1.0, border * pixelsPerUnit - 0.01);
    // Areas are in window units but pictures are read in device pixels, so the area is scaled by
    // the picture's ratio and then grown to whole pixels, which keeps a column at its edge from
    // being lost.
    const auto inPixels = [&](const QImage& picture) {
      const double ratio = picture.devicePixelRatio();
      return QTransform::fromScale(ratio, ratio).mapRect(ui.Area(field)).toAlignedRect();
    };
    int lastLeft = -1;
    QColor caretColour;
    for (qsizetype letters = 1; letters <= address.size(); ++letters) {
      SCOPED_TRACE(address.left(letters).toStdString());
      ui.Type(field, address.left(letters));
      // Taken right after typing, when the caret must be lit. The later pictures are compared with
      // this one.
      const QImage lit = ui.Picture();
      const QRect area = inPixels(lit);
      // With a half blink of 0.5, the picture at 0.45 seconds must still equal the lit one. The
      // one at 0.55 has the caret dark, so the columns that differ are the caret itself.
      ui.Wait(halfBlink - 0.05);
      EXPECT_TRUE(ColumnsThatDiffer(lit, ui.Picture(), area).empty()) << "the caret went out early";
      ui.Wait(0.1);
      const std::vector<int> columns = ColumnsThatDiffer(lit, ui.Picture(), area);
      ASSERT_FALSE(columns.empty()) << "no caret";
      // This check and the next leave one width only: a border of 1.6 pixels gives a least of 1.59
      // and so 2 columns, and a border thinner than a pixel gives 1. The 0.01 taken off keeps a
      // border measured as 2.001 from asking for 3.
      EXPECT_GE(std::ssize(columns), least) << "thinner than the border";
      EXPECT_LT(std::ssize(columns), least + 1) << "a pixel wider than it needs";
      // Columns 40 and 41 span 2 and count 2; with a gap, 40 and 42 would span 3 and still count
      // 2.
      EXPECT_EQ(columns.back() - columns.front() + 1, std::ssize(columns)) << "the caret is broken";
      // Each letter must push the caret further right than the one before.
      EXPECT_GT(columns.front(), lastLeft);
      lastLeft = columns.front();
      // On whole pixels, no edge of it is blended with what lies behind.
      const QColor middle = lit.pixelColor(columns.front(), area.center().y());
      for (const int x : columns) EXPECT_EQ(lit.pixelColor(x, area.center().y()), middle) << x;
      caretColour = middle;
    }
    ui.Tap("SigninScreen/PasswordField");
    const QImage now = ui.Picture();
    ui.Wait(halfBlink);
    const QRect area = inPixels(now);
    EXPECT_TRUE(ColumnsThatDiffer(now, ui.Picture(), area).empty()) << "it blinks without the keys";
    // A caret that stayed lit would also give two equal pictures, so its colour must be missing
    // from the middle row as well.
    for (int x = area.left(); x <= area.right(); ++x) ASSERT_NE(now.pixelColor(x, area.center().y()), caretColour) << x;
  });
}

TEST_F(AccountsJourney, OnIOSASignInLastsForTheRun) {
  device.facts.platform = Platform::IOS;
  server.SeedFamily({.password = kPassword, .children = {{}}});
  Launch();
  OpenSignIn(ui);
  LogIn(ui, kEmail, kPassword);
  ReachHome(ui);
  server.ExpireAccessTokens();
  OpenParents();
  // The first request goes out with an expired token, so a second one that succeeds shows that the
  // sign-in was renewed without asking the parent.
  EXPECT_TRUE(ui.Until([this] { return RequestCount("/statistics") == 2; }));
  EXPECT_EQ(server.Requests("/statistics").back().status, 200);
}

TEST_F(AccountsJourney, ACodeFromTheOutboxLogsInAndCanBeSentAgainAfterItsWait) {
  server.SeedFamily({.children = {{}}});
  Launch();
  OpenSignIn(ui);
  ui.Tap("CodeButton");
  ui.Type("CodeEmailScreen/EmailField", "nobody@example.com");
  ui.Tap("CodeEmailScreen/ContinueButton");
  DismissNotice();
  // An unknown address is answered with a notice and an emptied field, ready for another one.
  EXPECT_EQ(ui.Text("CodeEmailScreen/EmailField"), "");
  ui.Type("CodeEmailScreen/EmailField", kEmail);
  ui.PressKey(Qt::Key_Return);
  // The button must still be off after 29 seconds and on after 30.5, which puts the end of the
  // wait between the two.
  ui.Wait(29);
  EXPECT_FALSE(ui.Find("ResendButton").IsInteractable());
  KeepShot(ui, "accounts-code");
  ui.Wait(1.5);

  server.Fail("/generate_otp", 500, backend::kOnce);
  ui.Tap("ResendButton");
  DismissNotice();
  ui.Type("CodeField", "wrong");
  ui.Tap("CodeScreen/ContinueButton");
  DismissNotice();
  // Neither the failed resend nor the wrong code ends the attempt: the screen still accepts the
  // last code in the outbox.
  ui.Type("CodeField", QString::fromStdString(server.Outbox().back().code));
  ui.Tap("CodeScreen/ContinueButton");
  ReachHome(ui);
}

TEST_F(AccountsJourney, AForgottenPasswordIsResetAndThenChanged) {
  server.SeedFamily({.password = kPassword, .children = {{}}});
  Launch();
  OpenSignIn(ui);
  ui.Type("SigninScreen/EmailField", kEmail);
  ui.Tap("ForgotPasswordButton");
  KeepShot(ui, "accounts-forgot");
  ui.Tap("SendButton");
  DismissNotice();
  ui.Tap("ForgotPasswordPanel/BackButton");
  // The code sent for a forgotten password serves as a password itself, both for this log-in and
  // as the current one in the change below.
  const QString temporary = QString::fromStdString(server.Outbox().back().code);
  LogIn(ui, kEmail, temporary);
  ReachHome(ui);

  OpenParents();
  PressInParents("ChangePasswordButton");
  // Fills in all three fields afresh on each call and returns the text of the notice that follows,
  // so that refusals and success are checked alike.
  const auto save = [&](const QString& password, const QString& repeated) {
    ui.Type("CurrentPassword", temporary);
    ui.Type("NewPassword", password);
    ui.Type("RepeatedPassword", repeated);
    KeepShot(ui, "accounts-change-password");
    ui.Tap("ChangePasswordScreen/SaveButton");
    return DismissNotice();
  };
  // These two differ as well, but the length is told first: five5 has five characters.
  EXPECT_EQ(save("five5", "other"), "The new password needs 6 to 15 characters.");
  // The two differ only in one capital letter, so the comparison has to respect case.
  EXPECT_EQ(save("new-secret", "new-Secret"), "The two new passwords don't match.");
  // The change has to go through even when its access token has just run out.
  server.ExpireAccessTokens();
  EXPECT_EQ(save("new-secret", "new-secret"), "Your password has been changed.");
  EXPECT_FALSE(ui.IsShowing("ChangePasswordScreen"));
  // Starting again without logging in shows that the sign-in outlives the change of password.
  Launch();
  ReachHome(ui);
}

TEST_F(AccountsJourney, AGuestSignsUpBeforeSeeingStatistics) {
  SignIn({.children = {{}}, .guest = true});
  EditStorage([] { Prefs().SetInt("brenzo_skippedSignup", 1); });
  Launch();
  ReachHome(ui);
  OpenParents();
  PressInParents("ChangeTopicButton");
  ui.Tap("StatisticsButton");
  ui.Type("UpdateUserPanel/EmailField", "guest@example.com");
  ui.Type("UpdateUserPanel/PasswordField", kPassword);
  KeepShot(ui, "accounts-guest");
  ui.Tap("RegisterButton");
  ui.WaitUntilGone("UpdateUserPanel");
  // Both have to be gone before the status is read, or the request might still be under way.
  ui.WaitUntilGone("WorkingScreen");
  EXPECT_EQ(server.Requests("/user/updateuser").at(0).status, 200);
}

TEST_F(AccountsJourney, TheGateOpensOnlyToADragOfTheRealSlider) {
  LaunchToHome({.children = {{}}});
  ui.Tap("ParentsButton");
  KeepShot(ui, "accounts-gate");
  // A tap, the End key and a drag that stops at 0.6 of the width must all leave the gate shut. The
  // panel has to be there still for the next drag to find its slider.
  ui.Tap("ParentCheckPanel/Slider");
  ui.PressKey(Qt::Key_End);
  ui.Drag("ParentCheckPanel/Slider", {{0.05, 0.5}, {0.6, 0.5}});
  ui.Wait(2);
  // A full drag of the fake slider closes the gate, but without letting anyone in.
  ui.Drag("SliderFake", {{0.05, 0.5}, {1, 0.5}});
  ui.WaitUntilGone("ParentCheckPanel");
  EXPECT_FALSE(ui.IsShowing("ChangePlayerButton"));
  OpenParents();
  EXPECT_TRUE(ui.Obstacle("VideoButton")) << "a tap now would open two screens at once";
  ui.WaitFor("ChangePlayerButton");
}

TEST_F(AccountsJourney, AGateOpenedAgainJustAfterAPassAsksAgain) {
  Launch();
  ui.WaitUntilTappable("GetStarted/ContinueButton");
  BrenzoParentalControl& gate = *BrenzoParentalControl::Instance();
  int passes = 0;
  gate.ShowParentalControl([] {}, {});
  PassGate(ui);
  // Asked for while the first pass may still be closing the gate. That pass must not count for
  // this second request, whose callback may run only after a drag of its own.
  gate.ShowParentalControl([&passes] { ++passes; }, {});
  ui.Wait(2);
  EXPECT_EQ(passes, 0);
  PassGate(ui);
  ui.Wait(1);
  EXPECT_EQ(passes, 1);
}

TEST_F(AccountsJourney, TheInitialScreenLeadsThroughTheGateToThePagerAndTheSignIn) {
  Launch();
  ui.WaitUntilTappable("GetStarted/ContinueButton");
  BrenzoRegistration::Instance()->NewUserGoToCreateAccountScreen(true);
  // Turning back at the gate leads to the initial screen.
  ui.Tap("ParentCheckPanel/BackButton");
  KeepShot(ui, "accounts-initial");
  ui.Tap("InitialScreen/ParentButton");
  PassGate(ui);
  // The list of events below is matched whole and in order, so those from before the pager have to
  // go.
  device.events.clear();
  for (const QString page : {"LearningPage", "PlatformPage", "SafePage"}) {
    ui.WaitFor(page);
    KeepShot(ui, "frame-pager-" + page);
    ui.Tap("GrownUpsPager/NextButton");
  }
  EXPECT_THAT(device.EventNames(),
              testing::ElementsAre("SorryToInterruptScreen_1_reached", "FirstScreen_Btn_Parent",
                                   "SorryToInterruptScreen_2_reached", "SorryToInterruptScreen_3_reached"));
  EXPECT_EQ(device.events.back().Parameter("previous_screen"), "GrownUpScreen");

  ui.Tap("InitialScreen/ParentButton");
  PassGate(ui);
  ui.WaitFor("LearningPage");
  // The third Next leaves the pager for the initial screen, where the account button leads through
  // the gate once more.
  for (int page = 0; page < 3; ++page) ui.Tap("GrownUpsPager/NextButton");
  ui.Tap("InitialScreen/AccountButton");
  PassGate(ui);
  ui.WaitUntilTappable("SigninScreen/LoginButton");
}

}  // namespace
}  // namespace brenzo
