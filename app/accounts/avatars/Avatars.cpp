#include "app/accounts/avatars/Avatars.h"

#include <QJsonArray>
#include <QJsonObject>

#include "engine/core/PerRun.h"
#include "engine/runtime/Environment.h"
#include "engine/scene/Controls.h"
#include "engine/storage/Resources.h"

namespace brenzo {
namespace {

constexpr int kFemale = 0;
constexpr int kMale = 1;

constexpr struct {
  const char* name;
  char letter;
  int gender;
} kBuiltInAvatars[] = {{"Emma", 'A', kFemale},  {"George", 'B', kMale}, {"Dennis", 'C', kMale},
                       {"Lissa", 'D', kFemale}, {"Tara", 'E', kFemale}, {"Jay", 'F', kMale}};

// In the order of AvatarPose.
constexpr struct {
  const char* setting;
  const char* pictureSuffix;
} kPoses[] = {{"Avatars", ""}, {"AvatarsHappy", " Thumb"}, {"AvatarsPointing", " Point"}};

}  // namespace

AvatarCatalogue::AvatarCatalogue() {
  for (size_t pose = 0; pose < _lists.size(); ++pose) {
    for (const QJsonValue entry : Setting(kPoses[pose].setting).toArray()) {
      _lists[pose].push_back({entry["Name"].toString(), entry["ImagePath"].toString(), entry["gender"].toInt()});
    }
  }
  SetupAvatarLists();
}

void AvatarCatalogue::SetupAvatarLists() {
  for (size_t pose = 0; pose < _lists.size(); ++pose) {
    if (!_lists[pose].empty()) continue;
    for (const auto& avatar : kBuiltInAvatars) {
      const QString path = QString("Brenzo/Avatars/Nookwise - Avatar ") + avatar.letter + kPoses[pose].pictureSuffix;
      _lists[pose].push_back({avatar.name, path, avatar.gender});
    }
  }
}

int AvatarCount() { return static_cast<int>(PerRun<AvatarCatalogue>().List(AvatarPose::Normal).size()); }

const QuestionEntity& AvatarAt(int index, AvatarPose pose) {
  const auto& list = PerRun<AvatarCatalogue>().List(pose);
  return index >= 0 && index < std::ssize(list) ? list[index] : list.front();
}

void ShowAvatarWithIndex(int index, const Picture& image, AvatarPose pose) {
  const QString& path = AvatarAt(index, pose).ImagePath;
  if (Resources::Find(path)) image.SetSource(path);
}

}  // namespace brenzo
