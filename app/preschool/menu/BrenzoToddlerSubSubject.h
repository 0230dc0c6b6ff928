#pragma once

#include "app/frame/BrenzoSetupController.h"
#include "engine/scene/Component.h"

namespace brenzo {

// The letters button or the numbers button of the preschool menu.
class BrenzoToddlerSubSubject : public Component {
 public:
  BrenzoToddlerSubSubject(const Button& button, QString name)
      : Component(button), currentSetSubjectName(std::move(name)) {}

  void OnSubSubjectBtnClick() const { Frame().ToddlerSubSubject = ToddlerSubSubject; }

  // What the button shows: "ABC" or "123". It decides where the button is placed and what it selects.
  const QString currentSetSubjectName;
  // What it selects.
  QString ToddlerSubSubject;
};

}  // namespace brenzo
