#pragma once

#include "engine/core/Event.h"
#include "engine/core/Loop.h"
#include "engine/scene/Component.h"

namespace brenzo {

struct Failure;

// The preference that holds a child's avatar index.
inline QString AvatarKeyOf(int playerId) { return "brenzoavatar_" + QString::number(playerId); }

// On the first visit, the child types a name and picks an avatar. That turns the default player, which onboarding
// made, into the child's own profile. It starts hidden.
class FirstPlayerEntry : public Component {
 public:
  explicit FirstPlayerEntry(const Node& parent);

  void UpdatePlayerInfo();

  // The backend has the name and avatar, and the child is the current player.
  Event<> PlayerSaved;

 protected:
  void OnShown() override;
  void OnHidden() override { _beneathStandsStill.reset(); }

 private:
  void ShowHint(const QString& key);
  void ScrollReactCallBack(QPointF position);
  void CreatePlayer(int avatarIndex);
  void OnSuccessPlayerCretaed(int avatarIndex);
  void OnFailurePlayerCreated(const Failure& failure);
  void PostInterestData();

  Field _nameInputField = Find<Field>("NameField");
  Label _avatarErrorText = Find<Label>("AvatarErrorText");
  // The home screen lies beneath it, out of sight, and its endless motion stands still meanwhile.
  Loop::Hold _beneathStandsStill;
  RoutineHandle _hideHint;
  bool _hasPicker = false;
  bool _scrollReported = false;
};

}  // namespace brenzo
