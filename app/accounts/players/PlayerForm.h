#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "sdk/core/Enumerations.h"
#include "sdk/core/records/AccountBodies.h"

namespace brenzo {

// The profile editor's form: a nickname, and rows of arrows for the avatar, grade, subject and gender.
class PlayerForm : public Component {
 public:
  explicit PlayerForm(Node container);

  // All but the subject, which is set by itself.
  void Fill(const QString& nickname, int avatarIndex, int grade, GenderType gender);
  // A subject that is not in the list gives the last one.
  void SetSubjectIndex(const QString& subIdentifier);
  const Field& NicknameField() const { return _nicknameField; }
  BrenzoPlayerCreateBody Body() const;

 private:
  void BindRow(const QString& row, std::function<void(int direction)> step);
  void Draw() const;

  Field _nicknameField = Find<Field>("Avatar/NicknameField");
  std::array<Node, 3> _genderImages{Find("Gender/BoyImage"), Find("Gender/GirlImage"), Find("Gender/NoGenderImage")};
  int _avatarIndex = 0;
  int _grade = 0;
  int _subjectIndex = 0;
  // Kept when the list of subjects did not arrive, so that an edit does not change the subject.
  QString _subjectWithoutList;
  // Into _genderImages. It is only shown: the saved gender follows the avatar.
  int _genderIndex = 0;
};

}  // namespace brenzo
