/*
 * Fills the strips for topics and levels and swaps which one shows. Both fill methods go through
 * FillUnsetGrade, so the grade is read from the SDK once and then kept until SetPlayerGrade
 * changes it.
 */
#include "app/parents/mathlab/MathlabHeader.h"

#include "app/frame/account/AccountFacts.h"
#include "app/parents/ChildLabels.h"
#include "app/services/audio/BrenzoAudioManager.h"
#include "app/services/localisation/LocalisationHandler.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {

namespace {

QString GradeWord() { return Localise("Account_Player_KEY_GRADE_TEXT"); }

QString GradeLine(int grade) { return GradeWord() + " " + QString::number(grade); }

}  // namespace

void MathlabHeader::ShowTopicTopData() {
  _topicsTop.Show();
  _playerNameText.SetText(Sdk().GetCurrentPlayerName().toUpper());
  SetupGrade();
}

void MathlabHeader::SetupGrade() {
  FillUnsetGrade();
  ShowGrade(_playerGradeText, _grade);
  const bool isPreschool = _grade == AccountFacts::kPreschoolGrade;
  // Preschool is written by name and other grades by number, so grade 3 gives the grade word, a
  // space and "3".
  _playerGradeLevelsText.SetText(isPreschool ? GradeWord() + "   " + LocalizedGradeOrNumber(_grade)
                                             : GradeLine(_grade));
}

void MathlabHeader::FillUnsetGrade() {
  if (_grade == kUnsetGrade) _grade = Sdk().GetCurrentPlayerGrade();
}

void MathlabHeader::ShowLeveTopData() {
  _levelsTop.Show();
  FillUnsetGrade();
  _playerGradeLevelsText.SetText(GradeLine(_grade));
  _topicsTop.Hide();
}

void MathlabHeader::TopicBack() {
  Audio().Play("buttonclick");
  ShowTopics(true);
}

void MathlabHeader::ShowTopics(bool clear) const {
  // MathlabPanel::Play passes false, so the content is still there if its request fails.
  if (clear) ClearBrowser();
  _topicsTop.Show();
  _levelsTop.Hide();
}

}  // namespace brenzo
