/*
 * Joins the parents' screen, the math lab and the statistics panel, and leads on to the child
 * picker, the child editor and the question panel. OnCreate hooks buttons and home-screen events
 * to the methods below. Arrow access on the two MadeOnUse members makes the panel, whereas IfMade
 * gives null until then, so code that merely hides, resets or reads a panel goes through IfMade.
 * The question path runs from LoadQuestionOnHomeScreen through SaveQuestionsThenLoad to
 * UpdateMathlabPanel, which asks for the next question at the end of the frame.
 */
#include "app/parents/BrenzoMathlab.h"

#include "app/accounts/avatars/Avatars.h"
#include "app/accounts/gate/BrenzoTerms.h"
#include "app/accounts/players/BrenzoPickPlayer.h"
#include "app/accounts/players/BrenzoPlayerCreator.h"
#include "app/frame/BrenzoScreenNames.h"
#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"
#include "app/frame/notices/BrenzoErrorHandler.h"
#include "app/frame/notices/BrenzoWorkingScreen.h"
#include "app/home/BrenzoHomeGameScreen.h"
#include "app/home/HomeReports.h"
#include "app/parents/mathlab/MathlabPanel.h"
#include "app/parents/screen/ParentsScreen.h"
#include "app/parents/statistics/BrenzoStatistics.h"
#include "app/questions/BrenzoQuestionsBase.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "engine/storage/Preferences.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/manager/facades/PlayerInterface.h"
#include "sdk/manager/facades/QuestionInterface.h"
#include "sdk/manager/facades/StatisticInterface.h"
#include "sdk/manager/facades/UserInterface.h"

namespace brenzo {

namespace {

namespace Screen = BrenzoScreenNames;

int GoogleClassroomType() { return Prefs().GetInt("brenzo_googleClassroomType"); }

// Puts a coding child back at the level that this device has stored.
Routine RestoreCodingLevel() {
  const QString playerId = QString::number(Sdk().GetCurrentPlayerID());
  // Both keys end in the child's ID, so children who share a device keep separate levels. A child
  // with nothing stored starts at level 1.
  const int level = Prefs().GetInt("brenzo_CurrentProgrammingLevel" + playerId, 1);
  const int seen = Prefs().GetInt("brenzo_QuestionsSeenInLevel" + playerId);
  Routine setSubtopic = PlayerInterface::GetInstance().SetPlayerSubtopic(
      QuestionInterface::GetSubtopicIdForProgrammingLevel(level), Frame().DeviceId(), Frame().PushNotificationToken(),
      SubjectType::Programming, AppSession::kSdkVersion, LocalisationHandler::GetLanguageString().toLower(),
      BrenzoErrorHandler::OnSetPlayerSubtopicInfo, BrenzoErrorHandler::OnSetPlayerSubtopicError);
  // Waiting here keeps the order: the subtopic change ends before GetPlayer is read and the
  // earlier questions are marked as seen.
  co_await std::move(setSubtopic);
  StatisticInterface::MarkAllQuestionsBeforeLevelAsSeen(level, seen, PlayerInterface::GetPlayer());
}

}  // namespace

// _home is a reference taken from Instance(), so the home screen must exist before this is
// constructed. The header declares _home ahead of _homeGamesPanel, and members are initialised in
// that order, which lets the panel be found through it.
BrenzoMathlab::BrenzoMathlab(const Node& parent)
    : Component("app/parents/BrenzoMathlab.qml", parent),
      _home(*BrenzoHomeGameScreen::Instance()),
      _homeGamesPanel(_home.Root().Find("HomePanel")) {}

void BrenzoMathlab::OnCreate() {
  _parentScreen = Create<ParentsScreen>(_home);
  _parentScreen->Root().Find<Button>("ChangePlayerButton").OnClick(this, &BrenzoMathlab::ChangePlayer);
  _parentScreen->Root().Find<Button>("EditChildButton").OnClick(this, &BrenzoMathlab::OpenUpdatePlayerPage);
  _home.EditPlayerClicked.Subscribe(this, [this] { OpenUpdatePlayerPage(); });
  _home.ChangeTopicClicked.Subscribe(this, [this] { ShowMathlabPanel(); });
}

MathlabPanel* BrenzoMathlab::MakeMathlabPanel(const Node& place) {
  auto* panel = Create<MathlabPanel>(place);
  Find<Button>("MathPanel/StatisticsButton").OnClick(this, &BrenzoMathlab::OpenStatistics);
  return panel;
}

BrenzoStatistics* BrenzoMathlab::MakeStatistics(const Node& place) {
  auto* statistics = Create<BrenzoStatistics>(place);
  Find<Button>("StatisticsPanel/EditChildButton").OnClick(this, &BrenzoMathlab::OpenUpdatePlayerPageFromStatistics);
  return statistics;
}

// Asking for the grade must not build the math lab, so an unmade one answers -1, just like a
// header that has not read the grade yet.
int BrenzoMathlab::HeaderGrade() const {
  auto* panel = _mathlabPanel.IfMade();
  return panel ? panel->Header().Grade() : MathlabHeader::kUnsetGrade;
}

void BrenzoMathlab::StatisticData() { _parentScreen->StatisticData(); }

void BrenzoMathlab::UpdateAvatarFromParentScreen() { _parentScreen->ShowPlayer(); }

QString BrenzoMathlab::GetAvatarSprite() const { return AvatarAt(Account().CurrentPlayerAvatarIndex()).ImagePath; }

Node BrenzoMathlab::KidsContent() const { return _home.KidsContent(); }

void BrenzoMathlab::ChangePlayer() {
  Audio().Play("buttonclick");
  ChangePlayerPanel();
}

void BrenzoMathlab::ChangePlayerPanel() {
  auto* picker = Frame().MenuScreen<BrenzoPickPlayer>();
  if (!picker) return;
  ReportFrom(Screen::HomeScreenParent, EventName::Parents_ChangePlayer);
  WorkingScreen().ToggleWorkingScreen(true);
  picker->ShowChoosePlayerPanel(true);
  SelectedPlayerIndex = picker->PlayerIndex();
  picker->ShowPanel();
  Frame().SetBrenzoPreviousScreen(Screen::ParentChangePlayerScreen);
}

void BrenzoMathlab::OpenUpdatePlayerPageFromStatistics() {
  // The editor closes onto whatever lies under it.
  if (auto* statistics = _statistics.IfMade()) statistics->Root().Hide();
  _homeGamesPanel.Show();
  OpenUpdatePlayerPage();
}

void BrenzoMathlab::OpenUpdatePlayerPage() {
  Audio().Play("buttonclick");
  if (auto* editor = Frame().MenuScreen<BrenzoPlayerCreator>()) editor->SetSubjectIndex(Account().CurrentSubject());
  if (_parentScreen->Root().IsVisible()) {
    ReportFrom(Screen::HomeScreenParent, EventName::HomeScreen_Parents_EditPlayer);
  } else {
    Analytics().LogBrenzoEvent(EventName::HomeScreen_Kids_EditPlayer);
  }
  WorkingScreen().ToggleWorkingScreen(true);
  // The editor works on the cached children, so nothing needs fetching first.
  OpenUpdatePlayerPageSuccess();
}

void BrenzoMathlab::OpenUpdatePlayerPageSuccess() {
  // The overlay comes down before the editor is looked up, so the early return cannot leave it
  // standing.
  WorkingScreen().ToggleWorkingScreen(false);
  auto* editor = Frame().MenuScreen<BrenzoPlayerCreator>();
  if (!editor) return;
  auto* questions = BrenzoQuestionsBase::Instance();
  if (questions && !Account().IsPreschoolSelected()) questions->ResetNextQuestion();
  DisableMathlabPanel();
  const auto loginWithNewPlayer = [] {
    if (auto* picker = Frame().MenuScreen<BrenzoPickPlayer>()) picker->LoginWithNewPlayerFromMathlab();
  };
  editor->StartCreatingNewPlayer(true, Sdk().GetCurrentPlayerGrade(), loginWithNewPlayer, [] {});
  // The edit may change the grade, and the header rereads it only while it holds -1. With 2 left
  // in place, a child moved to grade 3 would still be shown as grade 2.
  SetPlayerGrade(MathlabHeader::kUnsetGrade);
  ReportFrom(_parentScreen->Root().IsVisible() ? Screen::HomeScreenParent : Screen::HomeScreen,
             EventName::EditPlayer_reached);
  Frame().SetBrenzoPreviousScreen(Screen::EditPlayerScreen);
}

void BrenzoMathlab::ShowMathlabPanel() {
  _mathlabPanel->ShowMathlabPanel();
  UpdateAvatarFromParentScreen();
}

void BrenzoMathlab::DisableMathlabPanel() {
  if (auto* panel = _mathlabPanel.IfMade()) panel->Root().Hide();
}

void BrenzoMathlab::SetPlayerGrade(int newGrade) {
  // A header that is made later starts unset.
  if (newGrade == MathlabHeader::kUnsetGrade && !_mathlabPanel.IfMade()) return;
  // Other grades make the math lab if need be: 3 builds the panel and stores 3 in its header,
  // whereas -1 with no panel has already returned.
  _mathlabPanel->Header().SetPlayerGrade(newGrade);
}

void BrenzoMathlab::OpenStatistics() {
  Audio().Play("buttonclick");
  DisableMathlabPanel();
  _statistics->ShowStatisticsPanel(HeaderGrade(), UserInterface::HasSignedUp(), GoogleClassroomType());
}

void BrenzoMathlab::ShowLoadScreenForMathlab() { Frame().LoadQuestionsPanel(SubjectType::Math); }

void BrenzoMathlab::LoadQuestionOnHomeScreen() {
  // The routine gives way at EndOfFrame, so the panel load on the next line is requested before
  // UpdateMathlabPanel runs.
  Start(SaveQuestionsThenLoad());
  Frame().LoadQuestionsPanel(Account().SubjectType());
}

Routine BrenzoMathlab::SaveQuestionsThenLoad() {
  BrenzoTerms::CheckTerms();
  co_await EndOfFrame();
  // A coding child's level has to be back before UpdateMathlabPanel, which has the next question
  // loaded.
  if (Account().IsProgrammingSelected()) co_await RestoreCodingLevel();
  UpdateMathlabPanel();
}

void BrenzoMathlab::UpdateMathlabPanel() {
  Frame().BringToFrontOfMenu(Root());
  const int classroomType = GoogleClassroomType();
  // The type is tested first, so the flag changes only for kTeacher or above. The first such call
  // finds false, sets true and shows the statistics without loading a question; later calls find
  // true and go on to the questions.
  if (classroomType >= BrenzoStatistics::kTeacher && !std::exchange(_googleClassroomTeacherFirstTime, true)) {
    return _statistics->ShowStatisticsPanel(HeaderGrade(), true, classroomType);
  }
  // One that is made later draws its header when it opens.
  if (auto* panel = _mathlabPanel.IfMade()) {
    panel->Header().ClearBrowser();
    panel->Header().ShowTopicTopData();
  }
  AtEndOfFrame([] {
    // Looked up at the end of the frame, since the question panel may have gone or been replaced
    // after this was queued.
    if (auto* questions = BrenzoQuestionsBase::Instance()) questions->Start(questions->LoadNextQuestion(false));
  });
}

}  // namespace brenzo
