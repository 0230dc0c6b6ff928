#pragma once

#include <vector>

#include "app/home/mascots/MascotAnimationController.h"

namespace brenzo {

// The one shared mascot, who is any of three characters. Screens borrow it with Root().SetParent(holder), and it fills
// that holder. The landing panel makes it, and takes it back when the borrower leaves the screen.
class Mascots : public Component, public Singleton<Mascots> {
 public:
  static constexpr int kTutor = 2;

  explicit Mascots(const Node& parent);

  // An index outside the list hides all, and the one chosen before stays the current one.
  void SetMascot(int index);
  void SetRandomMascot();
  // Does nothing before a mascot has been chosen.
  void SetCharecterState(MascotAnimation state);
  int GetCurrentMascotIndex() const { return _mascotIndex; }
  // Null before a mascot has been chosen.
  const Animation::MascotAnimationController* CurrentSelectedMascot() const { return _currentSelectedMascot; }

  // The mascot has left the screen, as it does when a borrower is hidden or destroyed.
  Event<> Abandoned;

 protected:
  void OnHidden() override { Abandoned.Raise(); }

 private:
  std::vector<Animation::MascotAnimationController*> _mascotList;
  Animation::MascotAnimationController* _currentSelectedMascot = nullptr;
  int _mascotIndex = 0;
};

}  // namespace brenzo
