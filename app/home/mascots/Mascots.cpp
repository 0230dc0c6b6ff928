/*
 * Creates every character up front, hidden, and switches between them by visibility, so at most
 * one is seen. States go to the character chosen last.
 */
#include "app/home/mascots/Mascots.h"

#include "engine/core/Random.h"

namespace brenzo {

Mascots::Mascots(const Node& parent) : Component("app/home/mascots/Mascots.qml", parent) {
  for (int character = 0; character < MascotFigure::kCharacterCount; ++character) {
    // A character's place in the list is its number, which SetMascot takes; kTutor, 2, is
    // therefore the owl.
    _mascotList.push_back(Create<Animation::MascotAnimationController>(Root(), character));
    _mascotList.back()->Root().Hide();
  }
}

void Mascots::SetMascot(int index) {
  for (int i = 0; i < std::ssize(_mascotList); ++i) {
    _mascotList[i]->Root().SetVisible(i == index);
    if (i != index) continue;
    _currentSelectedMascot = _mascotList[i];
    _mascotIndex = i;
  }
}

void Mascots::SetRandomMascot() { SetMascot(Random::Range(0, MascotFigure::kCharacterCount)); }

void Mascots::SetCharecterState(MascotAnimation state) {
  if (_currentSelectedMascot) _currentSelectedMascot->SetCharecterState(state);
}

}  // namespace brenzo
