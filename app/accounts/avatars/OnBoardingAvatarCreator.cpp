#include "app/accounts/avatars/OnBoardingAvatarCreator.h"

#include "app/accounts/avatars/Avatars.h"
#include "app/accounts/onboarding/DynamicOnBoardingConstant.h"
#include "app/services/BrenzoPlayerPrefs.h"

namespace brenzo {

using DynamicOnBoardingConstant::SelectedAvatar;

OnBoardingAvatarCreator::OnBoardingAvatarCreator(const Node& parent)
    : Component("app/accounts/avatars/OnBoardingAvatarCreator.qml", parent) {
  Root().Set("count", AvatarCount());
  for (int index = 0; index < AvatarCount(); ++index) {
    const QString number = QString::number(index);
    const auto card = Find<Toggle>("Avatar" + number);
    card.SetText(AvatarAt(index).Name);
    ShowAvatarWithIndex(index, card.Find<Picture>("Image"));
    card.OnChanged(this, [number](bool on) {
      if (on) BrenzoPlayerPrefs::SavePrefs(SelectedAvatar, number);
    });
    card.SetOn(BrenzoPlayerPrefs::GetStringPrefs(SelectedAvatar) == number);
  }
}

}  // namespace brenzo
