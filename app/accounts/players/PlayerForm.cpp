#include "app/accounts/players/PlayerForm.h"

#include <algorithm>

#include "app/accounts/avatars/Avatars.h"
#include "app/accounts/players/PlayerBodies.h"
#include "app/accounts/players/Steppers.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

enum GenderRow { kBoy, kGirl, kNoGender };

int SubjectCount() { return static_cast<int>(Sdk().AvailableSubjects().size()); }

}  // namespace

PlayerForm::PlayerForm(Node container) : Component(std::move(container)) {
  BindRow("Avatar", [this](int direction) { _avatarIndex = StepAround(_avatarIndex, direction, AvatarCount()); });
  BindRow("Grade", [this](int direction) { _grade = StepGrade(_grade, direction, Sdk().AvailableGradeInt()); });
  BindRow("Subject", [this](int direction) { _subjectIndex = StepAround(_subjectIndex, direction, SubjectCount()); });
  BindRow("Gender",
          [this](int direction) { _genderIndex = std::clamp<int>(_genderIndex + direction, kBoy, kNoGender); });
}

void PlayerForm::BindRow(const QString& row, std::function<void(int)> step) {
  for (const auto& [button, direction] : {std::pair{"/PreviousButton", -1}, {"/NextButton", 1}}) {
    Find<Button>(row + button).OnClick(this, [this, step, direction = direction] {
      step(direction);
      Draw();
    });
  }
}

void PlayerForm::Fill(const QString& nickname, int avatarIndex, int grade, GenderType gender) {
  _nicknameField.SetText(nickname);
  _avatarIndex = avatarIndex >= 0 && avatarIndex < AvatarCount() ? avatarIndex : 0;
  _grade = grade;
  _genderIndex = gender == GenderType::Male ? kBoy : gender == GenderType::Female ? kGirl : kNoGender;
  Draw();
}

void PlayerForm::SetSubjectIndex(const QString& subIdentifier) {
  const int index = Sdk().GetSubjectIdentifierIndex(subIdentifier);
  _subjectIndex = index >= 0 ? index : std::max(0, SubjectCount() - 1);
  _subjectWithoutList = subIdentifier;
  Draw();
}

BrenzoPlayerCreateBody PlayerForm::Body() const {
  const QuestionEntity& avatar = AvatarAt(_avatarIndex);
  const QString subject = Sdk().AvailableSubjectsIdentifier().value(_subjectIndex, _subjectWithoutList);
  BrenzoPlayerCreateBody body = NewPlayerBody();
  body.nickname = _nicknameField.Text();
  body.gender = avatar.gender == 0 ? "female" : "male";
  body.grade = _grade;
  body.subject = Subject::GetStringFromSubjectType(Subject::GetSubjectType(subject));
  body.avatar_name = avatar.Name;
  body.avatar_index = _avatarIndex;
  return body;
}

void PlayerForm::Draw() const {
  ShowAvatarWithIndex(_avatarIndex, Find<Picture>("Avatar/AvatarImage"));
  const QString gradeText = Sdk().GetLocalizedGrade(_grade);
  Find<Label>("Grade/NumberText").SetText(gradeText.isEmpty() ? QString::number(_grade) : gradeText);
  Find<Label>("Subject/SubjectText").SetText(Sdk().AvailableSubjects().value(_subjectIndex, _subjectWithoutList));
  for (int i = kBoy; i <= kNoGender; ++i) _genderImages[i].SetVisible(i == _genderIndex);
}

}  // namespace brenzo
