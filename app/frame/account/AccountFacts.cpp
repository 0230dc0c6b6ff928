#include "app/frame/account/AccountFacts.h"

#include "app/services/AppSession.h"
#include "engine/device/Device.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/storage/BrenzoAndroidAppsGroup.h"

namespace brenzo {
namespace {

BrenzoAndroidAppsGroup& Record() { return BrenzoAndroidAppsGroup::GetInstance(); }
bool OnAndroid() { return ThisDevice().Facts().platform == Platform::Android; }

}  // namespace

QString AccountFacts::UserEmailID() const { return Sdk().GetUserEmailID(); }
int AccountFacts::UserID() const { return Sdk().GetUserID(); }
QString AccountFacts::UserPassWord() const { return Sdk().GetUserPassword(); }
QString AccountFacts::UserOnBoardingCollectionId() const { return Sdk().UserOnBoardingCollectionId().value_or(""); }
QString AccountFacts::UserEmailAccessCode() const { return Sdk().UserEmailAccessCode().value_or(""); }
QString AccountFacts::UserCreatedDate() const { return Sdk().UserCreated().value_or(""); }
QString AccountFacts::UserEmailVerfication() const { return Sdk().UserEmailVerification().value_or("0"); }
QString AccountFacts::UserLang() const { return Sdk().UserLanguage().value_or(""); }
QString AccountFacts::ConvertedLang() const { return Sdk().ConvertedCurrLang(); }

int AccountFacts::PlayerCount() const { return Sdk().PlayersCount(); }
int AccountFacts::CurrentPlayerID() const { return PlayerCount() > 0 ? Sdk().GetCurrentPlayerID() : 0; }
QString AccountFacts::CurrentPlayerName() const { return Sdk().GetCurrentPlayerName(); }
QString AccountFacts::CurrentPlayerGender() const { return Sdk().GetCurrentPlayerGender(); }
QString AccountFacts::CurrentPlayerAvatarName() const { return Sdk().GetCurrentPlayerAvatarName(); }
int AccountFacts::CurrentPlayerGrade() const { return Sdk().GetCurrentPlayerGrade(); }
int AccountFacts::CurrentPlayerLevel() const { return Sdk().GetCurrentPlayerLevel(); }
int AccountFacts::CurrentPlayerAvatarIndex() const { return Sdk().GetCurrentPlayerAvatarIndex(); }
QString AccountFacts::CurrentPlayerLang() const { return Sdk().GetCurrentPlayerLang(); }
QString AccountFacts::CurrentSubject() const { return Sdk().GetCurrentPlayerSubject(); }

int AccountFacts::GameQuestionFrequency() const { return Sdk().CompulsaryQuestFrequency(); }
QString AccountFacts::GetGameName() const { return AppSession::GameName(); }
bool AccountFacts::IsASAttributionEnable() const { return Sdk().CanEnabledIOSAttribution(); }
bool AccountFacts::IsDynamicLinkEnable() const { return Sdk().CanEnableVantorDynamicLink(); }

QStringList AccountFacts::PreSchoolType() const { return Sdk().PreschoolSubject().value_or(QStringList{"ABC", "123"}); }

QString AccountFacts::GetAuthorizationToken() const { return Sdk().GetAuthToken(); }
QString AccountFacts::GetRefreshToken() const { return Sdk().GetRefreshToken(); }
QString AccountFacts::GetAuthTokenFromAppsGroup() const { return Record().UserAuthTokenFromAppsGroup(); }
QString AccountFacts::GetRefreshTokenFromAppsGroup() const { return Record().UserRefTokenFromAppsGroup(); }
QString AccountFacts::GetEmailFromAppsGroup() const { return Record().UserEmailFromAppsGroup(); }
QString AccountFacts::GetPasswordFromAppsGroup() const { return Record().UserPasswordFromAppsGroup(); }
QString AccountFacts::AccessToken() const {
  return OnAndroid() ? GetAuthTokenFromAppsGroup() : GetAuthorizationToken();
}
QString AccountFacts::RefreshToken() const { return OnAndroid() ? GetRefreshTokenFromAppsGroup() : GetRefreshToken(); }
bool AccountFacts::AndroidUserSignedOut() const { return Record().IsUserSignedOut(); }
bool AccountFacts::IsAppsGroupFolderValid() const { return Record().IsAppsGroupValid(); }
bool AccountFacts::CheckForStoragePermission() const { return Record().CheckPermissions(); }

}  // namespace brenzo
