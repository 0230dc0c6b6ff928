#include "app/accounts/players/PlayerBodies.h"

#include "app/frame/BrenzoSetupController.h"
#include "engine/device/Device.h"
#include "sdk/core/DateExtension.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

BrenzoPlayerCreateBody NewPlayerBody() {
  const Device& device = ThisDevice();
  return {.level = 1,
          .os_version = device.Facts().operatingSystem,
          .language = Sdk().ConvertedCurrLang(),
          .game = AppSession::GameName(),
          .device_id = Frame().DeviceId(),
          .device_model = device.Facts().model,
          .time_zone = DateExtension::TimeZoneText(device.Now()),
          .sdk_version = AppSession::kSdkVersion};
}

BrenzoPlayerUpdateAPIBody UpdateBodyFrom(const BrenzoPlayerCreateBody& child) {
  return {.id = Sdk().GetCurrentPlayerID(),
          .nickname = child.nickname,
          .gender = child.gender,
          .grade = child.grade,
          .subject = child.subject,
          .avatar_name = child.avatar_name,
          .avatar_index = child.avatar_index};
}

}  // namespace brenzo
