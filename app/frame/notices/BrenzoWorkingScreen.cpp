/*
 * Controls the busy overlay: whether it shows, which waiting messages alternate on it and in which
 * node it is drawn. ToggleWorkingScreen records the latest request in _wanted, and while
 * FreezeScreen is set a request to hide goes no further than that. Hold and EndHold enclose a
 * stretch during which the overlay is kept up, and the result of Hold must be handed to EndHold. A
 * toggle from another thread is posted to the main loop and lifts any freeze before it is applied.
 */
#include "app/frame/notices/BrenzoWorkingScreen.h"

#include <QQuickItem>

#include "app/frame/BrenzoSetupController.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/core/Loop.h"
#include "engine/scene/Layers.h"

namespace brenzo {
namespace {

constexpr double kMessageSeconds = 1;
constexpr double kFakeWorkSeconds = 3;

QStringList KeysOf(WorkingScreenMsgEnum messages) {
  QStringList keys;
  // SIMPLE gives messages 1 to 3, any other value 4 to 7.
  const auto [first, last] = messages == WorkingScreenMsgEnum::SIMPLE ? std::pair(1, 3) : std::pair(4, 7);
  for (int number = first; number <= last; ++number)
    keys.append("Generic_Waitcursor_KEY_WORK_MSG_" + QString::number(number));
  return keys;
}

}  // namespace

BrenzoWorkingScreen::BrenzoWorkingScreen()
    : Component("app/frame/notices/BrenzoWorkingScreen.qml", LayerNode(Layer::BusyOverlay)) {}

void BrenzoWorkingScreen::ToggleWorkingScreen(bool toggle, WorkingScreenMsgEnum messages) {
  if (!IsOnMainThread()) {
    MainLoop().Post(Guard([this, toggle] { ApplyFromOtherThread(toggle); }));
    return;
  }
  // Recorded even when a freeze keeps the overlay up, so that EndHold can carry out the request
  // later.
  _wanted = toggle;
  if (toggle) {
    DrawInItsLayer();
    SetShown(true);
    ShowWorkingScreenMsg(messages);
  } else if (!FreezeScreen) {
    // A freeze that comes later in the frame keeps the overlay up: whoever froze it is waiting behind it.
    AtEndOfFrame([this] {
      if (!FreezeScreen) HideNow();
    });
  }
}

void BrenzoWorkingScreen::ShowFrozen() {
  FreezeScreen = true;
  // Marks a freeze made during a hold, which EndHold then leaves to its own holder.
  _frozenInHold = _holding;
  ToggleWorkingScreen(true);
}

void BrenzoWorkingScreen::Release() {
  Unfreeze();
  ToggleWorkingScreen(false);
}

void BrenzoWorkingScreen::Unfreeze() {
  FreezeScreen = false;
  _frozenInHold = false;
}

bool BrenzoWorkingScreen::Hold() {
  // Up, whether or not the place that it is drawn in shows.
  const bool frozenBefore = FreezeScreen && _shown;
  FreezeScreen = true;
  _holding = true;
  _frozenInHold = false;
  DrawInItsLayer();
  SetShown(true);
  ShowWorkingScreenMsg(WorkingScreenMsgEnum::SIMPLE);
  return frozenBefore;
}

void BrenzoWorkingScreen::EndHold(bool frozenBefore) {
  _holding = false;
  // FreezeScreen stays as it stands: a freeze made during the hold remains, and one from before
  // that was released meanwhile is not set again.
  if (frozenBefore || std::exchange(_frozenInHold, false)) return;
  FreezeScreen = false;
  // Carries out a request to hide that came during the hold and could only be recorded in _wanted.
  if (!_wanted) ToggleWorkingScreen(false);
}

std::shared_ptr<void> BrenzoWorkingScreen::ShowFrozenIn(const Node& place) {
  ShowFrozen();
  DrawIn(place);
  auto lending = std::make_shared<char>();
  // Set after DrawIn, which clears it. The token tells lendings apart: if a second place borrows
  // the panel, the end of the first lending no longer matches and leaves the panel where it is.
  _lending = lending;
  const auto giveBack = Guard([this](const std::shared_ptr<char>& given) {
    if (_lending.lock() == given) DrawInItsLayer();
  });
  // The deleter holds the token, so it can still be matched when the last copy of the result goes.
  // Only the place is given back; the freeze needs its own release.
  return std::shared_ptr<void>(lending.get(), [lending, giveBack](void*) { giveBack(lending); });
}

void BrenzoWorkingScreen::ShowWorkingScreenMsg(WorkingScreenMsgEnum messages) {
  // Stopped first, so that only one routine writes to the label.
  _messages.Stop();
  _messages = Start(TellToWait(_panel.Find<Label>("Message"), messages));
}

Routine BrenzoWorkingScreen::HideFakeWorkingScreenDelayed() {
  co_await Seconds(kFakeWorkSeconds);
  // Hides the overlay even if it is frozen, since HideNow does not look at FreezeScreen.
  HideNow();
}

void BrenzoWorkingScreen::TryToLoadDefaultEscapeMethod() const {
  if (IsOnMainThread()) Frame().LoadDefaultRegistrationPanels();
}

void BrenzoWorkingScreen::ApplyFromOtherThread(bool toggle) {
  // A freeze would otherwise block a request to hide.
  Unfreeze();
  ToggleWorkingScreen(toggle);
  // Taken out before it runs, so it runs once, and a new ThreadAction that it sets is kept.
  const auto action = std::exchange(ThreadAction, {});
  action ? action() : TryToLoadDefaultEscapeMethod();
}

void BrenzoWorkingScreen::HideNow() {
  _wanted = false;
  _messages.Stop();
  SetShown(false);
  // Also ends a lending, so the next showing does not appear in the former place.
  DrawInItsLayer();
}

void BrenzoWorkingScreen::SetShown(bool shown) {
  _shown = shown;
  _panel.SetVisible(shown);
}

void BrenzoWorkingScreen::DrawIn(const Node& place) {
  // Each move ends the current lending, so a borrower that finishes later does not move the panel
  // again.
  _lending.reset();
  const Node parent = place ? place : Root();
  // Only where it is drawn changes, not what owns it, so that it outlives a place that goes first. Moved between two
  // places that show, it keeps on showing, and its fade and message go on as they were.
  if (_panel.Parent() != parent) _panel.Item()->setParentItem(parent.Item());
}

void BrenzoWorkingScreen::DrawInItsLayer() { DrawIn(Node()); }

Routine BrenzoWorkingScreen::TellToWait(Label message, WorkingScreenMsgEnum messages) {
  const QStringList keys = KeysOf(messages);
  // Ends only when _messages is stopped. With SIMPLE, messages 1, 2 and 3 show for a second each,
  // and then 1 follows again.
  while (true) {
    for (const QString& key : keys) {
      message.SetText(Localise(key));
      co_await Seconds(kMessageSeconds);
    }
  }
}

}  // namespace brenzo
