/*
 * Takes a name and an avatar from the child, checks both and sends them to the backend as a new
 * player or an update of the current one. The form hides as soon as the request is sent and comes
 * back only if it fails. On success the avatar is stored under the player's id, the player list is
 * fetched again and listeners are told; the interests from onboarding follow once that list has
 * arrived. Preferences carry the choices made in onboarding and in the avatar picker into these
 * requests.
 */
#include "app/home/entry/FirstPlayerEntry.h"

#include "app/accounts/avatars/Avatars.h"
#include "app/accounts/avatars/OnBoardingAvatarCreator.h"
#include "app/accounts/onboarding/DynamicOnBoardingConstant.h"
#include "app/accounts/players/PlayerBodies.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/home/HomeInput.h"
#include "app/home/HomeReports.h"
#include "app/home/entry/FirstPlayerRules.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/storage/Preferences.h"

namespace brenzo {
namespace {

constexpr double kHintSeconds = 1.5;
constexpr double kScrolledFar = 0.8;

// The picker's choice is stored as text. Text that is no number, or an index outside the avatars,
// counts as no choice: with 12 avatars, "11" is accepted and "12" is not.
std::optional<int> SelectedAvatar() {
  const auto index = ParseInt(Prefs().GetString(DynamicOnBoardingConstant::SelectedAvatar));
  return index && *index >= 0 && *index < AvatarCount() ? index : std::nullopt;
}

// Empty unless onboarding asked for one.
QString ChosenSubject() { return Prefs().GetString(BrenzoConstants::GENERIC_SUBJECT); }

// The grade is read as text first; if that gives no number, the integer under the same key is
// used.
int ChosenGrade() {
  constexpr auto key = BrenzoConstants::SELECTEDGRADENO;
  return ParseInt(Prefs().GetString(key)).value_or(Prefs().GetInt(key));
}

// The subject is turned into its type and back, so the request carries the spelling of the Subject
// functions and not the stored text.
BrenzoPlayerUpdateAPIBody UpdateBody(const QString& nickname, int avatarIndex) {
  const QuestionEntity& avatar = AvatarAt(avatarIndex);
  return {.id = Sdk().GetCurrentPlayerID(),
          .nickname = nickname,
          .gender = avatar.gender == 0 ? "female" : "male",
          .grade = Sdk().GetCurrentPlayerGrade(),
          .subject = Subject::GetStringFromSubjectType(Subject::GetSubjectType(ChosenSubject())),
          .avatar_name = avatar.Name,
          .avatar_index = avatarIndex};
}

// Builds on the defaults of a new player. The id is left behind, and the grade is the one chosen
// in onboarding, not that of the current player.
BrenzoPlayerCreateBody CreateBody(const BrenzoPlayerUpdateAPIBody& child) {
  BrenzoPlayerCreateBody body = NewPlayerBody();
  body.nickname = child.nickname;
  body.gender = child.gender;
  body.grade = ChosenGrade();
  body.subject = child.subject;
  body.avatar_name = child.avatar_name;
  body.avatar_index = child.avatar_index;
  body.language = LocalisationHandler::GetLanguageString().toLower();
  return body;
}

}  // namespace

FirstPlayerEntry::FirstPlayerEntry(const Node& parent) : Component("app/home/entry/FirstPlayerEntry.qml", parent) {
  Find<Button>("ConfirmButton").OnClick(this, &FirstPlayerEntry::UpdatePlayerInfo);
  _nameInputField.OnSubmit(this, [this] { UpdatePlayerInfo(); });
}

void FirstPlayerEntry::OnShown() {
  // Taken at each showing, because OnHidden gives it up.
  _beneathStandsStill = MainLoop().HoldAmbientMotionStill();
  // The picker and its scroll listener are made at the first showing only; later ones would add a
  // second set.
  if (std::exchange(_hasPicker, true)) return;
  const Node holder = Find("AvatarHolder");
  Create<OnBoardingAvatarCreator>(holder);
  const auto avatarScroll = holder.Find<ScrollArea>("AvatarScroll");
  avatarScroll.Set("large", true);
  OnUserScroll(avatarScroll, this, [this](QPointF position) { ScrollReactCallBack(position); });
}

void FirstPlayerEntry::ScrollReactCallBack(QPointF position) {
  // The order of the two tests matters: the flag is set only by a scroll beyond 0.8. The other way
  // round, the first small movement would use up the single report.
  if (position.x() <= kScrolledFar || std::exchange(_scrollReported, true)) return;
  ReportFrom(BrenzoScreenNames::AvatarScreen, EventName::PickAvatar_scroll);
}

void FirstPlayerEntry::UpdatePlayerInfo() {
  // A name of blanks alone counts as empty.
  if (_nameInputField.Text().trimmed().isEmpty()) return ShowHint("Account_Player_KEY_ENTER_NAME");
  const auto avatarIndex = SelectedAvatar();
  if (!avatarIndex) return ShowHint("Account_Player_KEY_SELECT_AVATAR");

  // Set before the answer is known; OnFailurePlayerCreated deletes it again.
  Prefs().SetInt(BrenzoPlayerPrefs::AvatarShown, 1);
  CreatePlayer(*avatarIndex);
  ReportFrom(BrenzoScreenNames::AvatarScreen, EventName::PickAvatar_continueClk);
  // Or a second Enter would reach the hidden field.
  Root().Parent().Focus();
  Root().Hide();
  WorkingScreen().ToggleWorkingScreen(true);
}

void FirstPlayerEntry::ShowHint(const QString& key) {
  _avatarErrorText.SetText(Localise(key));
  _avatarErrorText.Show();
  // Without this, a hint shown 1 second after another would be hidden by the older timer after
  // half a second.
  _hideHint.Stop();
  _hideHint = After(kHintSeconds, [this] { _avatarErrorText.Hide(); });
}

void FirstPlayerEntry::CreatePlayer(int avatarIndex) {
  const BrenzoPlayerUpdateAPIBody child = UpdateBody(_nameInputField.Text(), avatarIndex);
  // An update needs both a current player and a subject chosen in onboarding. If either is
  // lacking, a player is created.
  const bool isNew = child.id == 0 || ChosenSubject().isEmpty();
  const SdkCall call = isNew ? SendAuthorised(this, &BrenzoDLLManager::CreatePlayer, CreateBody(child))
                             : SendAuthorised(this, &BrenzoDLLManager::UpdatePlayer, child);
  call.OnSuccess(this, [this, avatarIndex] { OnSuccessPlayerCretaed(avatarIndex); });
  call.OnFailure(this, [this](const Failure& failure) { OnFailurePlayerCreated(failure); });
}

void FirstPlayerEntry::OnSuccessPlayerCretaed(int avatarIndex) {
  Prefs().SetInt(BrenzoConstants::DEFAULT_PLAYER, 0);
  // Reports tell the two apart by the subject alone, whichever request was sent.
  const bool created = ChosenSubject().isEmpty();
  Account().SuccessPlayerRelatedEvent(created ? EventName::CreatePlayerSuccess : EventName::PlayerUpdatedSuccess, false,
                                      created);
  // The id is read afresh, since the one in the request's body may have been 0.
  Prefs().SetInt(AvatarKeyOf(Sdk().GetCurrentPlayerID()), avatarIndex);
  Frame().FetchGameRecommendation();
  // PlayerSaved does not wait for this list. Only the interests do, and a failure here is logged
  // without bringing the form back.
  SendAuthorised(this, &BrenzoDLLManager::GetAllPlayersList)
      .OnSuccess(this, [this] { PostInterestData(); })
      .OnFailure(this, [](const Failure& failure) { LogFailure("GetAllPlayersList", failure); });
  PlayerSaved.Raise();
}

void FirstPlayerEntry::OnFailurePlayerCreated(const Failure& failure) {
  Prefs().DeleteKey(BrenzoPlayerPrefs::AvatarShown);
  Root().Show();
  ShowFailNotice(failure);
}

void FirstPlayerEntry::PostInterestData() {
  // Sent only if onboarding stored interests and no earlier post succeeded. The mark is set on
  // success alone, so after a failure the next call tries again.
  if (!Prefs().HasKey(DynamicOnBoardingConstant::SelectedInterest) || Prefs().HasKey(BrenzoPlayerPrefs::POST_INTEREST))
    return;
  const BrenzoPlayerInterestAPIBody body{
      Sdk().GetCurrentPlayerID(), ParseInterests(Prefs().GetString(DynamicOnBoardingConstant::SelectedInterest))};
  SendAuthorised(this, &BrenzoDLLManager::PlayerInterestSave, body)
      .OnSuccess(this, [] { Prefs().SetString(BrenzoPlayerPrefs::POST_INTEREST, BrenzoPlayerPrefs::DONE); })
      .OnFailure(this, [](const Failure& failure) { LogFailure("PlayerInterestSave", failure); });
}

}  // namespace brenzo
