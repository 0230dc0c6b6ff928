/*
 * Lets the user step through the account's children and pick one, either right after a log-in or
 * from the parents' area. Prepare sets the panel up for either case, Step moves _playerIndex, and
 * SelectPlayer makes the child at that index the current one. Stepping also writes the stored
 * player id, so each way out of the panel puts the current child's id back with
 * RestoreChosenPlayerId. NewPlayer and AddPlayer lead to the editor instead, which receives the
 * two callbacks kept here.
 */
#include "app/accounts/players/BrenzoPickPlayer.h"

#include "app/accounts/avatars/Avatars.h"
#include "app/accounts/forms/Forms.h"
#include "app/accounts/gate/BrenzoTerms.h"
#include "app/accounts/players/BrenzoPlayerCreator.h"
#include "app/accounts/players/Steppers.h"
#include "app/accounts/sign-in/BrenzoRegistration.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/home/entry/FirstPlayerEntry.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/services/BrenzoConstants.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "sdk/core/Constants.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

using BrenzoPlayerPrefs::SavePrefs;

constexpr double kChooseDelaySeconds = 0.5;

void ForgetShownGrade() {
  // The parents' area may not have been created yet, and then there is no grade to reset.
  if (auto* parentsArea = BrenzoMathlab::Instance()) parentsArea->SetPlayerGrade(-1);
}

// Stepping through the children stores each one's id, which would make it current at the next fetch of the list.
void RestoreChosenPlayerId() {
  // Without children there is no current id to put back.
  if (Sdk().PlayersCount() > 0) SavePrefs(Constants::CurrentPlayerID, Sdk().GetCurrentPlayerID());
}

}  // namespace

BrenzoPickPlayer::BrenzoPickPlayer(const Node& parent)
    : Component("app/accounts/players/BrenzoPickPlayer.qml", parent) {
  Find<Button>("PreviousButton").OnClick(this, [this] { Step(-1); });
  Find<Button>("NextButton").OnClick(this, [this] { Step(1); });
  Find<Button>("ContinueButton").OnClick(this, &BrenzoPickPlayer::SelectPlayer);
  Find<Button>("AddButton").OnClick(this, &BrenzoPickPlayer::NewPlayer);
  _closePanelButton.OnClick(this, &BrenzoPickPlayer::ClosePanel);
}

// The callbacks are not run here. They wait until OpenEditor passes them to the player editor.
void BrenzoPickPlayer::ShowPickPlayerPanel(bool cameFromMathlab, Action loginWithNewPlayer,
                                           Action finishedDownloadingSubtopics) {
  _onLoginWithNewPlayer = std::move(loginWithNewPlayer);
  _onFinishedDownloadingSubtopics = std::move(finishedDownloadingSubtopics);
  Prepare(cameFromMathlab);
  ShowPanel();
  // Put off until the current work is done, so the working screen goes only after the panel has
  // been shown.
  After(0, [] {
    WorkingScreen().ToggleWorkingScreen(false);
    Account().SuccessPlayerRelatedEvent(EventName::SelectPlayer_reached, false, false);
  });
}

// Sets the panel up without calling ShowPanel, and leaves the stored callbacks as they were.
void BrenzoPickPlayer::ShowChoosePlayerPanel(bool cameFromMathlab) {
  Prepare(cameFromMathlab);
  After(kChooseDelaySeconds, [] { WorkingScreen().ToggleWorkingScreen(false); });
}

void BrenzoPickPlayer::Prepare(bool cameFromMathlab) {
  BrenzoTerms::CheckTerms();
  if (auto* registration = BrenzoRegistration::Instance()) registration->HidePanels();
  _canBeClosed = cameFromMathlab;
  _closePanelButton.SetVisible(cameFromMathlab);
  // Starts at the current child. If none of the ids matches, the index keeps its earlier value.
  for (int index = 0; index < Sdk().PlayersCount(); ++index) {
    if (Sdk().GetPlayerIDOfIndex(index) == Sdk().GetCurrentPlayerID()) _playerIndex = index;
  }
  ShowPlayer();
}

void BrenzoPickPlayer::ResumeIfUnanswered() {
  // The flag is false only while a choice after log-in is still open. ClosePanel sets it, but
  // NewPlayer hides the panel without doing so, so the open choice comes back here if no child has
  // been picked.
  if (_canBeClosed) return;
  Prepare(false);
  ShowPanel();
}

void BrenzoPickPlayer::ShowPlayer() const {
  const auto avatar = Sdk().GetPlayerAvatarOfIndex(_playerIndex);
  // This tests whether there is an avatar at all, so index 0 still shows its picture.
  avatar ? ShowAvatarWithIndex(*avatar, _avatarImage) : _avatarImage.SetSource("");
  _playerName.SetText(Sdk().GetPlayerNameOfIndex(_playerIndex).value_or(""));
  _dots.Set("count", Sdk().PlayersCount());
  _dots.Set("current", _playerIndex);
}

void BrenzoPickPlayer::Step(int direction) {
  _playerIndex = StepAround(_playerIndex, direction, Sdk().PlayersCount());
  const auto id = Sdk().GetPlayerIDOfIndex(_playerIndex);
  if (!id) return;
  ShowPlayer();
  // Only the preference changes here; the SDK's current player stays the same until SelectPlayer.
  // That difference is what lets RestoreChosenPlayerId undo the stepping.
  SavePrefs(Constants::CurrentPlayerID, *id);

  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::SelectPlayerScreen);
  // A child without an avatar is reported with index 0.
  const int avatar = Sdk().GetPlayerAvatarOfIndex(_playerIndex).value_or(0);
  const EventParameters player{{"player_id", *id},
                               {"player_name", Sdk().GetPlayerNameOfIndex(_playerIndex)},
                               {"avatar_name", AvatarAt(avatar).Name},
                               {"avatar_index", avatar}};
  if (Frame().CameFromLogIn) return LogVisitorEvent(EventName::SelectPlayer_toggle, player);
  Analytics().LogBrenzoEvent(EventName::ParentScreenChangePlayer_togglePlayer, player);
}

void BrenzoPickPlayer::SelectPlayer() {
  BrenzoMathlab* parentsArea = Frame().MenuScreen<BrenzoMathlab>();
  BrenzoHomeGameScreen* home = BrenzoHomeGameScreen::Instance();
  // Everything needed is checked before anything changes, so a click that comes too early leaves
  // the old child fully in place.
  if (!Sdk().GetPlayerIDOfIndex(_playerIndex) || !parentsArea || !home) return;
  Audio().Play("buttonclick");
  ForgetShownGrade();
  WorkingScreen().ToggleWorkingScreen(true);
  // Must come before ClosePanel, which stores the id of the SDK's current player; the other way
  // round, the previous child's id would be stored. ClosePanel also resets _playerIndex, so the
  // lines after it ask the SDK for the current player instead of using the index.
  Sdk().SetCurrentPlayer(_playerIndex);
  ClosePanel();
  SavePrefs(AvatarKeyOf(Sdk().GetCurrentPlayerID()), Sdk().GetCurrentPlayerAvatarIndex());
  home->UpdateScreenForPlayer();
  parentsArea->StatisticData();

  // Read before EnterHomeAfterLogIn clears CameFromAutoLogIn. Read later, a choice after an
  // automatic log-in would be logged as a change made in the parents' area.
  const bool afterLogIn = Frame().CameFromLogIn || Frame().CameFromAutoLogIn;
  if (afterLogIn) EnterHomeAfterLogIn();
  Account().SuccessPlayerRelatedEvent(
      afterLogIn ? EventName::SelectPlayer_continue : EventName::ParentScreenChangePlayer_success, false, false);
  Account().CheckCurrentPlayerLang();
  Frame().DestroyandLoadQuestionsPanel(Account().SubjectType());
  Account().ResetQuestionIndex();
}

// Relies on SelectPlayer having found the home screen, since the instance is used here without a
// test.
void BrenzoPickPlayer::EnterHomeAfterLogIn() {
  SavePrefs(BrenzoPlayerPrefs::AvatarShown, 1);
  Frame().FetchGameRecommendation();
  Frame().CameFromAutoLogIn = false;
  SavePrefs(BrenzoConstants::CAMEFROMPLANSCREEN, 0);
  BrenzoHomeGameScreen::Instance()->ShowPanel(true);
  Frame().DynamicOnboardingCompleted();
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::SelectPlayerScreen);
}

void BrenzoPickPlayer::ClosePanel() {
  Audio().Play("buttonclick");
  Analytics().LogBrenzoEvent(EventName::ParentScreenChangePlayer_ContinueClk);
  RestoreChosenPlayerId();
  // Drops the steps taken without a choice, so the index agrees again with the child selected in
  // the parents' area.
  if (auto* parentsArea = BrenzoMathlab::Instance()) _playerIndex = parentsArea->SelectedPlayerIndex;
  _canBeClosed = true;
  HidePanel();
}

void BrenzoPickPlayer::NewPlayer() {
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::HomeScreenParent);
  Analytics().LogBrenzoEvent(EventName::ParentScreen_addPlayerClk);
  // With a limit of 4, an account with 3 children may add one more and an account with 4 gets the
  // notice. The panel stays open in that case.
  if (Sdk().PlayersCount() >= Sdk().MaxPlayerCount()) {
    Analytics().LogBrenzoEvent(EventName::PlayerLimitReached);
    return ShowNotice(this, "Account_Player_MaxPlayerReached");
  }
  // Replaces the callbacks given to ShowPickPlayerPanel, so what follows the new child is the
  // parents' area's own continuation. The second is emptied, so that one from an earlier opening
  // does not run.
  _onLoginWithNewPlayer = Guard([this] { LoginWithNewPlayerFromMathlab(); });
  _onFinishedDownloadingSubtopics = {};
  RestoreChosenPlayerId();
  HidePanel();
  OpenEditor();
  Analytics().LogBrenzoEvent(EventName::AddPlayer_reached);
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::AddPlayerScreen);
}

// Unlike NewPlayer, this keeps the callbacks stored last and does not test the limit.
void BrenzoPickPlayer::AddPlayer() {
  Audio().Play("buttonclick");
  OpenEditor();
}

void BrenzoPickPlayer::OpenEditor() {
  ForgetShownGrade();
  // Questions prepared for the previous child are reset before the editor opens, if the questions
  // panel exists.
  if (auto* questions = BrenzoQuestionsBase::Instance()) questions->ResetNextQuestion();
  if (auto* editor = Frame().MenuScreen<BrenzoPlayerCreator>()) {
    editor->StartCreatingNewPlayer(false, 0, _onLoginWithNewPlayer, _onFinishedDownloadingSubtopics);
  }
}

void BrenzoPickPlayer::LoginWithNewPlayerFromMathlab() {
  HidePanel();
  // The questions panel is loaded only when there is none, so an existing one is kept.
  if (!BrenzoQuestionsBase::Instance()) Frame().LoadQuestionsPanel(Account().SubjectType());
  BrenzoMathlab::ShowLoadScreenForMathlab();
}

}  // namespace brenzo
