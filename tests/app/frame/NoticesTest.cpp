#include "app/frame/notices/BrenzoErrorView.h"
#include "app/frame/notices/BrenzoPopUp.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "engine/core/Worker.h"
#include "engine/scene/Layers.h"
#include "tests/support/scene/SceneTest.h"

namespace brenzo {
namespace {

using testing::ElementsAre;

using Notices = SceneTest;

TEST_F(Notices, APopUpRunsOnlyItsLatestActionsAndThenCloses) {
  Owner owner;
  QStringList calls;
  const auto button = [&calls](const QString& name) {
    return PopUpButton{name, [&calls, name] { calls.append(name); }};
  };
  PopUp().ShowPopUp(&owner, "First", "Three ways", button("a"), button("b"), button("c"));
  PopUp().HandleVoiceOverBtn(true);
  KeepShot(ui, "frame-pop-up");
  PopUp().ShowPopUp(&owner, "Second", "Two ways", button("d"), button("e"));
  EXPECT_FALSE(ui.IsShowing("ButtonThree"));
  ui.Tap("ButtonTwo");
  EXPECT_FALSE(ui.IsShowing("PopUp"));

  PopUp().ShowPopUp(&owner, "Third", "Its owner has gone", button("f"));
  EXPECT_FALSE(ui.IsShowing("VoiceOverButton"));
  owner.EndAll();
  ui.Tap("ButtonOne");
  EXPECT_FALSE(ui.IsShowing("PopUp"));
  EXPECT_THAT(calls, ElementsAre("e"));
}

TEST_F(Notices, TheOverlayHidesAtTheFramesEndAndNotWhileFrozen) {
  BrenzoWorkingScreen& overlay = WorkingScreen();
  overlay.ToggleWorkingScreen(false);
  overlay.ToggleWorkingScreen(true);
  EXPECT_TRUE(overlay.GetToggleStatus());
  ui.Step();
  EXPECT_FALSE(overlay.GetToggleStatus());

  // Frozen after a hide in the same frame: up it stays.
  overlay.Release();
  overlay.ShowFrozen();
  ui.Step();
  EXPECT_TRUE(overlay.GetToggleStatus());

  overlay.ToggleWorkingScreen(false);
  overlay.FreezeScreen = false;
  ui.Wait(1.5);
  EXPECT_EQ(ui.Text("WorkingScreen/Message"), "Generic_Waitcursor_KEY_WORK_MSG_2");
}

// A hold covers the screens below for a while, and leaves the overlay as they last asked, or to whoever froze it.
TEST_F(Notices, AHoldEndsWithTheOverlayAsTheScreensBelowLastAskedForIt) {
  struct Case {
    const char* story;
    std::function<void(BrenzoWorkingScreen&)> setUp;
    std::function<void(BrenzoWorkingScreen&)> duringHold;
    bool up;
    bool frozen;
  };
  const auto nothing = [](BrenzoWorkingScreen&) {};
  const auto show = [](BrenzoWorkingScreen& overlay) { overlay.ToggleWorkingScreen(true); };
  const auto hide = [](BrenzoWorkingScreen& overlay) { overlay.ToggleWorkingScreen(false); };
  const Case cases[] = {
      {"down", nothing, nothing, false, false},
      {"down, then shown", nothing, show, true, false},
      {"up", show, nothing, true, false},
      {"up, then hidden", show, hide, false, false},
      {"up, and hiding in that frame", [show, hide](BrenzoWorkingScreen& overlay) { show(overlay), hide(overlay); },
       nothing, false, false},
      {"frozen, then hidden", [](BrenzoWorkingScreen& overlay) { overlay.ShowFrozen(); }, hide, true, true},
      {"frozen during the hold, then hidden", nothing,
       [hide](BrenzoWorkingScreen& overlay) { overlay.ShowFrozen(), hide(overlay); }, true, true},
      {"frozen, hidden and thawed during the hold", nothing,
       [hide](BrenzoWorkingScreen& overlay) { overlay.ShowFrozen(), hide(overlay), overlay.Unfreeze(); }, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.story);
    BrenzoWorkingScreen& overlay = WorkingScreen();
    overlay.Release();
    ui.Step();
    test.setUp(overlay);
    const bool frozenBefore = overlay.Hold();
    ui.Step();
    test.duringHold(overlay);
    ui.Step();
    EXPECT_TRUE(overlay.GetToggleStatus());
    overlay.EndHold(frozenBefore);
    ui.Step();
    EXPECT_EQ(overlay.GetToggleStatus(), test.up);
    EXPECT_EQ(overlay.FreezeScreen, test.frozen);
  }
}

// A screen lends the overlay a place under its own controls. Another show must cover every panel: the overlay goes
// back to its own layer at once, as it is, up and faded in, and so it does when the lending ends. After a place that
// went first, which was hidden as it went, it is still up and frozen there, and fades in anew.
TEST_F(Notices, AnOverlayInALentPlaceGoesBackToItsLayerAsItIs) {
  struct Case {
    const char* story;
    std::function<void(BrenzoWorkingScreen&)> meanwhile;
    bool placeGoes;
  };
  const Case cases[] = {
      {"shown by another", [](BrenzoWorkingScreen& overlay) { overlay.ToggleWorkingScreen(true); }, false},
      {"frozen by another", [](BrenzoWorkingScreen& overlay) { overlay.ShowFrozen(); }, false},
      {"held by another", [](BrenzoWorkingScreen& overlay) { overlay.EndHold(overlay.Hold()); }, false},
      {"the place given back", {}, false},
      {"the place gone first", {}, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.story);
    BrenzoWorkingScreen& overlay = WorkingScreen();
    const Node place = Node::Load("tests/app/home/Box.qml", LayerNode(Layer::MenuPanels));
    const Node panelAbove = Node::Load("modules/Kit/Button.qml", LayerNode(Layer::QuestionPanels));
    panelAbove.SetName("PanelAbove");
    auto lent = overlay.ShowFrozenIn(place);
    ui.Wait(1);
    ASSERT_TRUE(ui.IsShowing("Box/WorkingScreen"));
    ASSERT_EQ(ui.Obstacle("PanelAbove"), std::nullopt);
    const auto inItsLayerAsItWas = [&] {
      EXPECT_FALSE(ui.IsShowing("Box/WorkingScreen"));
      EXPECT_TRUE(ui.IsShowing("WorkingScreen"));
      EXPECT_NE(ui.Obstacle("PanelAbove"), std::nullopt);
      if (!test.placeGoes) {
        EXPECT_EQ(ui.Find("WorkingScreen").Opacity(), 1);
      }
      EXPECT_TRUE(overlay.FreezeScreen);
    };

    if (test.meanwhile) {
      test.meanwhile(overlay);
      ui.Step();
      inItsLayerAsItWas();
    }
    if (test.placeGoes) place.Destroy();
    ui.Step();
    lent.reset();
    ui.Step();
    inItsLayerAsItWas();

    overlay.Release();
    ui.Step();
    EXPECT_FALSE(overlay.GetToggleStatus());
    if (!test.placeGoes) place.Destroy();
    panelAbove.Destroy();
    ui.Step();
  }
}

TEST_F(Notices, AnotherThreadCanHideEvenAFrozenOverlay) {
  BrenzoWorkingScreen& overlay = WorkingScreen();
  bool followed = false;
  overlay.ThreadAction = [&followed] { followed = true; };
  overlay.ShowFrozen();
  Worker().Run([&overlay] { overlay.ToggleWorkingScreen(false); });
  ui.WaitUntilGone("WorkingScreen");
  EXPECT_TRUE(followed);
}

TEST_F(Notices, ErrorsQueueWithoutDuplicates) {
  Create<BrenzoErrorView>();
  const QString longMessage = QString("Ten chars ").repeated(30);
  for (const QString& message : {QString("No link"), QString(" NO LINK "), longMessage}) {
    BrenzoError::ThrowBrenzoError(message, "", false);
  }
  ui.Step();
  EXPECT_EQ(ui.Text("InfoMessageText"), "No link");
  EXPECT_EQ(ui.Text("ErrorCountText"), "1");
  EXPECT_FALSE(ui.IsShowing("MoreInfoButton"));
  KeepShot(ui, "frame-error-notice");
  ui.Tap("CloseButton");
  ui.WaitFor("ScrollText");
  EXPECT_EQ(ui.Text("ScrollText"), longMessage);
  ui.Tap("CloseButton");
  ui.Wait(1);
  EXPECT_FALSE(ui.IsShowing("ErrorView/Panel"));
}

TEST_F(Notices, AnErrorsDetailsAreCutOnScreenButCopiedWhole) {
  Create<BrenzoErrorView>();
  const QString details = QString("word ").repeated(500);
  BrenzoError::BrenzoErrorEvent.Raise({"Broken", details, "here", true});
  ui.WaitFor("InfoScreen");
  EXPECT_EQ(ui.Text("InfoMessageText"), "An unexpected error occured! Please try restarting the game.");
  ui.Tap("MoreInfoButton");
  KeepShot(ui, "frame-error-details");
  EXPECT_EQ(ui.Text("ErrorDetailsText"), details.left(2000) + " (truncated)");
  ui.Tap("CopyButton");
  EXPECT_EQ(device.clipboard, "Message:\nBroken\n\nDetails:\n" + details + "\n\nStack Trace:\nhere");
}

}  // namespace
}  // namespace brenzo
