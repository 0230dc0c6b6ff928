/*
 * Fills the learning panels' dictionaries with their English texts. BrenzoLocalisation derives
 * from this struct, so these entries exist before its Setup replaces values by key. A key is
 * therefore a contract with the language resources: renaming one here cuts it off from its
 * translations, while rewording a value does not.
 */
#include "app/services/localisation/BuiltInTexts.h"

namespace brenzo {

BuiltInTexts::BuiltInTexts() {
  RewardTexts = {
      {"jackpot", "the Jackpot!"},
      {"goldsmall", "30 coins"},
      {"goldmedium", "120 coins"},
      {"goldlarge", "300 coins"},
      {"20 Correct Answers", "20 Correct Answer"},
      {"5 Correct Answers", "5 Correct Answers"},
      {"15 Correct Answers", "15 Correct Answers"},
      {"30 Correct Answers", "30 Correct Answers"},
  };
  // Translations must keep the numbered placeholders. {2} follows "coins" without a space, so
  // whatever fills it has to bring its own, as " to revive" does. Singular and plural are separate
  // entries because the noun is fixed in the text.
  QuestionTypeTexts = {
      {"currencygoal", "Answer {0} questions. Win {1} coins{2}"},
      {"currencygoalsingle", "Answer {0} question. Win {1} coins{2}"},
      {"fixedreward", "Answer {0} questions. Win {1}"},
      {"fixedrewardsingle", "Answer {0} question. Win {1}"},
      {"singlequestion", "Answer questions to win more coins"},
      {"revive", " to revive"},
      {"revivereward", "I need to revive !!\nCould you help me?"},
  };
  GradeTexts = {
      {"GRADE", "GRADE"},
  };
  StatsTexts = {
      {"Weekly", "Weekly"},       {"Monthly", "Monthly"}, {"Quarterly", "Quarterly"},
      {"Questions", "Questions"}, {"Parents", "Parents"},
  };
  MenuTexts = {
      {"helptext", ""},
      {"privacytext", ""},
      {"supporttext", ""},
  };
  // Keys need not resemble what is shown: "Prog" appears as "Coding Skills".
  MathlabTexts = {
      {"mysteryquestions", "Start Here"},
      {"Level", "Level"},
      {"Math", "Math"},
      {"Prog", "Coding Skills"},
  };
  // Apart from "NoServer", each key is the English message itself. To reword a message, change the
  // value and leave the key.
  ErrorTexts = {
      {"Error", "Error"},
      {"Invalid email", "Invalid email"},
      {"Email not found", "Email not found"},
      {"Password mismatch", "Password mismatch"},
      {"Player exist", "Player exist"},
      {"An error occured..", "An error occured.."},
      {"Please check your internet connection", "Please check your internet connection"},
      {"Please check your email", "Please check your email"},
      {"NoServer", "Could not connect to our server"},
  };
  // Uses the same keys as the first entries of RewardTexts, but for the answers needed and not the
  // prize: "goldsmall" is "5 Correct Answers" here and "30 coins" there.
  ShopTexts = {
      {"jackpot", "20 Correct Answer"},
      {"goldsmall", "5 Correct Answers"},
      {"goldmedium", "15 Correct Answers"},
      {"goldlarge", "30 Correct Answers"},
  };
  ProgPanelTexts = {
      {"completed", "Code complete"},
      {"failed", "Code incomplete"},
      {"moveright", "MoveRight"},
      {"moveleft", "MoveLeft"},
      {"moveup", "MoveUp"},
      {"movedown", "MoveDown"},
      {"moveforward", "MoveForward"},
      {"turnleft", "TurnLeft"},
      {"turnright", "TurnRight"},
      {"Try again", "Try again"},
      {"Tutorial completed!", "Tutorial completed!"},
      {"LevelUp", "Level up"},
  };
  // Keys have to be unique only within one dictionary: "revive" also occurs in QuestionTypeTexts,
  // with another text.
  QuestionFlowTexts = {
      {"gameover", "GAME OVER"},    {"textBubble", "Fill in the bar to"},
      {"oneQuestion", "Question"},  {"multiQuestions", "Questions"},
      {"revive", "REVIVE"},         {"play", "PLAY"},
      {"play again", "PLAY again"}, {"game unlock", "GAME UNLOCK"},
      {"coins", "COINS"},           {"amazing", "AMAZING"},
      {"Well Done!", "Well Done!"}, {"Quit?", "Quit?"},
  };
}

}  // namespace brenzo
