#include "app/accounts/players/BrenzoPlayerCreator.h"

#include "app/accounts/forms/Forms.h"
#include "app/accounts/gate/BrenzoTerms.h"
#include "app/accounts/players/BrenzoPickPlayer.h"
#include "app/accounts/players/PlayerBodies.h"
#include "app/accounts/players/PlayerForm.h"
#include "app/accounts/players/Steppers.h"
#include "app/accounts/sign-in/BrenzoRegistration.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/frame/notices/FailNotice.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/home/entry/FirstPlayerEntry.h"
#include "app/parents/BrenzoMathlab.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "app/services/analytics/AnalyticsHandler.h"
#include "app/services/audio/BrenzoAudioManager.h"

namespace brenzo {

BrenzoPlayerCreator::BrenzoPlayerCreator(const Node& parent)
    : Component("app/accounts/players/BrenzoPlayerCreator.qml", parent) {}

void BrenzoPlayerCreator::OnCreate() {
  _form = Create<PlayerForm>(Find("Container"));
  _createPlayerButton.OnClick(this, &BrenzoPlayerCreator::RegisterPlayer);
  _backFromCreatePlayerButton.OnClick(this, &BrenzoPlayerCreator::BackFromCreatePlayerScreen);
  const Field nickname = _form->NicknameField();
  _createPlayerButton.SetInteractable(false);
  nickname.OnChanged(this, [this, nickname] { _createPlayerButton.SetInteractable(!nickname.Text().isEmpty()); });
  nickname.OnSubmit(this, [this, nickname] {
    if (!nickname.Text().isEmpty()) RegisterPlayer();
  });
}

void BrenzoPlayerCreator::ShowCreatePlayerScreen(Action loginWithNewPlayer, Action finishedDownloadingSubtopics) {
  OnLoginWithNewPlayer = std::move(loginWithNewPlayer);
  OnFinishedDownloadingSubtopics = std::move(finishedDownloadingSubtopics);
  AtEndOfFrame([this] {
    WorkingScreen().ToggleWorkingScreen(false);
    FillNewProfile(Sdk().PlayersCount() == 0 ? Sdk().AvailableSubjectsIdentifier().value(0) : "preschool");
    Open(false, false);
  });
}

void BrenzoPlayerCreator::StartCreatingNewPlayer(bool editingPlayer, int playerGrade, Action loginWithNewPlayer,
                                                 Action finishedDownloadingSubtopics) {
  OnLoginWithNewPlayer = std::move(loginWithNewPlayer);
  OnFinishedDownloadingSubtopics = std::move(finishedDownloadingSubtopics);
  BrenzoTerms::CheckTerms();
  if (editingPlayer) {
    _form->Fill(Sdk().GetCurrentPlayerName(), Sdk().GetCurrentPlayerAvatarIndex(), playerGrade,
                Gender::GetGenderType(Sdk().GetCurrentPlayerGender()));
  } else {
    FillNewProfile("preschool");
  }
  Open(editingPlayer, !editingPlayer);
}

void BrenzoPlayerCreator::SetSubjectIndex(const QString& subIdentifier) { _form->SetSubjectIndex(subIdentifier); }

void BrenzoPlayerCreator::FillNewProfile(const QString& subject) {
  _form->SetSubjectIndex(subject);
  _form->Fill("", 0, FirstGrade(Sdk().AvailableGradeInt()), GenderType::Male);
}

void BrenzoPlayerCreator::Open(bool editingPlayer, bool withBackButton) {
  if (auto* registration = BrenzoRegistration::Instance()) registration->HidePanels();
  _editingPlayer = editingPlayer;
  _createPlayerScreen.Set("editing", editingPlayer);
  _backFromCreatePlayerButton.SetVisible(withBackButton);
  _createPlayerScreen.Show();
  if (!editingPlayer) _form->NicknameField().Focus();
}

bool BrenzoPlayerCreator::NeedsSameNameQuestion() const {
  const QString nickname = _form->NicknameField().Text();
  if (_editingPlayer) return Sdk().IsPlayerNameExist(nickname, true);
  return Sdk().IsPlayerNameExist(nickname) && !Frame().isSignoutBtnClick;
}

void BrenzoPlayerCreator::RegisterPlayer() {
  if (Sdk().PlayersCount() > 0 && !std::exchange(Frame().AllowSameName, false) && NeedsSameNameQuestion()) {
    Analytics().LogBrenzoEvent(EventName::SameNameScreen_Reached);
    return Frame().ShowSameNameQuestion();
  }
  Audio().Play("buttonclick");
  WorkingScreen().ToggleWorkingScreen(true);
  _editingPlayer ? UpdatePlayer() : CreatePlayer();
}

void BrenzoPlayerCreator::SameNamePlayerYes() { Frame().SameNameYes(); }

void BrenzoPlayerCreator::CreatePlayer() {
  SendAuthorised(this, &BrenzoDLLManager::CreatePlayer, _form->Body())
      .OnSuccess(this,
                 [this] {
                   Account().UserLogInEvent(true);
                   Account().SuccessPlayerRelatedEvent(EventName::AddPlayer_success, false, true);
                   FetchAllPlayers();
                 })
      .OnFailure(this, [this](const Failure& failure) { OnFailureSave(failure); });
  Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::AddPlayerScreen);
  Analytics().LogBrenzoEvent(EventName::ParentScreenAddPlayer_ContinueClk);
}

void BrenzoPlayerCreator::UpdatePlayer() {
  const auto send = [this, body = UpdateBodyFrom(_form->Body())](const QString& token) {
    return Sdk().UpdatePlayer(token, body).OnFailure(this, [](const Failure&) {
      Analytics().LogBrenzoEvent(EventName::EditPlayer_failed);
    });
  };
  SendAuthorised(this, send)
      .OnSuccess(this,
                 [this] {
                   Account().SuccessPlayerRelatedEvent(EventName::EditPlayer_success, false, false);
                   FetchAllPlayers();
                 })
      .OnFailure(this, [this](const Failure& failure) { OnFailureSave(failure); });
  Analytics().LogBrenzoEvent(EventName::EditPlayer_ContinueClk);
}

void BrenzoPlayerCreator::OnFailureSave(const Failure& failure) {
  ShowFailNotice(failure);
  // An account with no child has nowhere to go back to.
  if (Sdk().PlayersCount() > 0 || _editingPlayer) _backFromCreatePlayerButton.Show();
}

void BrenzoPlayerCreator::FetchAllPlayers() {
  // The child is saved whatever becomes of the list, and a second save would make a twin.
  SendAuthorised(this, &BrenzoDLLManager::GetAllPlayersList).Done().Then(this, [this](const SdkCall::Outcome& outcome) {
    if (outcome.failure) WorkingScreen().Release();
    OnSuccessPlayerList();
  });
  Account().ResetQuestionIndex();
}

void BrenzoPlayerCreator::OnSuccessPlayerList() {
  BrenzoMathlab* parentsArea = Frame().MenuScreen<BrenzoMathlab>();
  BrenzoHomeGameScreen* home = BrenzoHomeGameScreen::Instance();
  if (!parentsArea || !home) return;
  parentsArea->UpdateAvatarFromParentScreen();
  BrenzoPlayerPrefs::SavePrefs(AvatarKeyOf(Sdk().GetCurrentPlayerID()), Sdk().GetCurrentPlayerAvatarIndex());
  home->UpdateAvatarName();

  if (std::exchange(_editingPlayer, false)) {
    WorkingScreen().Release();
    const bool onKidsPage = parentsArea->KidsContent().IsVisible();
    Analytics().LogBrenzoEvent(onKidsPage ? EventName::HomeScreen_Reached : EventName::HomeScreen_parentsReached);
    if (onKidsPage) Frame().SetBrenzoPreviousScreen(BrenzoScreenNames::HomeScreen);
  } else if (Sdk().PlayersCount() < 2 || Frame().CameFromLogIn || !home->AreAllImagesLoaded()) {
    // The child has a name now, so the home screen need not ask for one.
    BrenzoPlayerPrefs::SavePrefs(BrenzoPlayerPrefs::AvatarShown, 1);
    Frame().SetBackgroundVisible(true);
    Frame().FetchGameRecommendation();
    Frame().DynamicOnboardingCompleted();
    Frame().CameFromLogIn = false;
    Frame().CameFromAutoLogIn = false;
  } else {
    parentsArea->StatisticData();
  }
  Frame().DestroyandLoadQuestionsPanel(Account().SubjectType());
  HidePanel();
}

void BrenzoPlayerCreator::FinishedRegistringPlayer() {
  HidePanel();
  RunIfSet(OnLoginWithNewPlayer);
}

void BrenzoPlayerCreator::BackFromCreatePlayerScreen() {
  HidePanel();
  Analytics().LogBrenzoEvent(EventName::ParentScreen_addPlayerCloseClk);
  auto* picker = BrenzoPickPlayer::Instance();
  if (!std::exchange(_editingPlayer, false) && picker) picker->ResumeIfUnanswered();
}

}  // namespace brenzo
