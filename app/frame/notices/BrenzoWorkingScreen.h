#pragma once

#include <memory>
#include <thread>

#include <QStringList>

#include "engine/scene/Component.h"

namespace brenzo {

enum class WorkingScreenMsgEnum { SIMPLE, GENERIC };

// The busy overlay: it blocks the screens below while a request is under way. Shows and hides are not counted.
class BrenzoWorkingScreen : public Component, public Singleton<BrenzoWorkingScreen> {
 public:
  BrenzoWorkingScreen();

  // A hide takes effect at the end of the frame, even if a show follows it, unless the overlay is frozen by then.
  // From another thread the call is applied a moment later, unfreezes, and is followed by ThreadAction.
  void ToggleWorkingScreen(bool toggle, WorkingScreenMsgEnum messages = WorkingScreenMsgEnum::SIMPLE);
  // Whether it shows, wherever it is drawn: in a place that is hidden it is up but does not show.
  bool GetToggleStatus() const { return _panel.IsVisible(); }
  void ShowFrozen();
  // Unfreezes and hides.
  void Release();
  // Lets go of a freeze and leaves the overlay as it is.
  void Unfreeze();

  // Keeps the overlay up and frozen for a while, over the hides that its other users ask meanwhile; a release still
  // takes it down. True when it was up and frozen already: that freeze has a holder of its own.
  [[nodiscard]] bool Hold();
  // Ends the hold. Unless it was frozen before, or again during the hold, by holders of their own, it unfreezes, and
  // the overlay is then as its other users last asked: a hide that the hold kept back takes effect now, since its
  // caller will not ask again.
  void EndHold(bool frozenBefore);

  // Shows the overlay frozen in `place`, an item that it fills, instead of its own layer: a screen lays it there under
  // a control that stays usable above it. It stays there until the result is let go of, it hides, or another show
  // asks for it, which must cover every panel. It then goes back to its own layer as it is, up or not, frozen or not:
  // from a place that still shows, it goes on showing without fading in anew; from one that was hidden or went first,
  // it fades in there as any show does.
  [[nodiscard]] std::shared_ptr<void> ShowFrozenIn(const Node& place);

  void ShowWorkingScreenMsg(WorkingScreenMsgEnum messages);
  // Hides after a few seconds, frozen or not.
  Routine HideFakeWorkingScreenDelayed();
  void TryToLoadDefaultEscapeMethod() const;

  bool FreezeScreen = false;
  // Runs once after a toggle from another thread. Without it, the default escape is taken.
  std::function<void()> ThreadAction;

 private:
  // Tells the panel's "Message", one line a second, round and round, for as long as it runs.
  static Routine TellToWait(Label message, WorkingScreenMsgEnum messages);
  bool IsOnMainThread() const { return std::this_thread::get_id() == _mainThreadId; }
  void ApplyFromOtherThread(bool toggle);
  void HideNow();
  void SetShown(bool shown);
  // Moves the panel, up or not, into `place`, or into its own layer, and ends the lending of a place.
  void DrawIn(const Node& place);
  void DrawInItsLayer();

  Node _panel = Find("WorkingScreen");
  bool _shown = false;
  // Tells which lending of a place is the current one.
  std::weak_ptr<void> _lending;
  std::thread::id _mainThreadId = std::this_thread::get_id();
  RoutineHandle _messages;
  // What the last show or hide asked for, whether it took effect or not.
  bool _wanted = false;
  bool _holding = false;
  // Someone froze the overlay during the hold, and waits behind it.
  bool _frozenInHold = false;
};

inline BrenzoWorkingScreen& WorkingScreen() { return InstanceOrNew<BrenzoWorkingScreen>(); }

}  // namespace brenzo
