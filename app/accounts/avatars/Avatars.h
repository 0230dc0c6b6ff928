#pragma once

#include <array>
#include <vector>

#include <QString>

namespace brenzo {

class Picture;

enum class AvatarPose { Normal, Happy, Pointing };

// One entry of a picture catalogue in the settings.
struct QuestionEntity {
  QString Name;
  QString ImagePath;
  // 0 is female, anything else male.
  int gender = 0;
};

// The avatars that a child can be, in one list for each pose. The settings may bring their own lists ("Avatars",
// "AvatarsHappy", "AvatarsPointing"); the six built-in children fill those that they leave out.
class AvatarCatalogue {
 public:
  AvatarCatalogue();

  // Never empty.
  const std::vector<QuestionEntity>& List(AvatarPose pose) const { return _lists.at(static_cast<size_t>(pose)); }

 private:
  void SetupAvatarLists();

  std::array<std::vector<QuestionEntity>, 3> _lists;
};

int AvatarCount();
// An index outside the catalogue gives the first avatar.
const QuestionEntity& AvatarAt(int index, AvatarPose pose = AvatarPose::Normal);
// The picture keeps what it shows when the avatar's own is missing.
void ShowAvatarWithIndex(int index, const Picture& image, AvatarPose pose = AvatarPose::Normal);

}  // namespace brenzo
