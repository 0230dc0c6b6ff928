#pragma once

#include "engine/scene/Component.h"

namespace brenzo {

// The reward for a traced letter: the picture and the name of a thing that begins with it.
class AlphabetObjectManager : public Component {
 public:
  explicit AlphabetObjectManager(const Node& parent);

  // The resource of a picture that the backend names; empty when there is none, or the name leaves the folder.
  static QString PictureNamed(const QString& imageName);

  // Shows the text without its first character: the traced letter goes there.
  void ShowObjectText(const QString& text);
  // Leaves that much room before the name, and returns the place.
  Node MakeRoomForLetter(double width) const;
  void ShowAlphabet(const QString& alphabet, const QString& sprite, const QString& clipName);
  // For a tap on the picture.
  void RepeatFinishAnim();

  // Each also ends what was still to come of it.
  void DisableObj();
  void DisableObjText();

 private:
  Routine SlideNameIn();
  Routine Replay();

  Button _objImg = Find<Button>("ObjectButton");
  Label _objNameText = Find<Label>("ObjectName");
  bool _canReplay = false;
  QString _objectClipName;
  Owner _pictureSteps;
  RoutineHandle _sliding;
};

}  // namespace brenzo
