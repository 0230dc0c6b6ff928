/*
 * Works through the math course as a pupil would and checks that the marked answers are right and
 * can be entered in the app. For a question, CheckInput names the control, CheckLetters looks for
 * words that substitution would spoil, and either CheckMirror or WorkOut confirms the answer.
 * Twelve seeds per grade supply the questions, which are also collected to measure variety.
 */
#include <map>
#include <regex>
#include <set>

#include "tests/local-backend/BackendTest.h"
#include "tests/local-backend/Pupil.h"

namespace brenzo::backend {
namespace {

// The pattern must lie where no cell reacts, and the solution must be its reflection.
void CheckMirror(const Json& variables) {
  const int size = variables.at("gridsize").get<std::string>().at(0) - '0';
  // Cells are written with the column's digit first and the row's digit third. A vertical mirror
  // swaps left and right, so it changes the column.
  const size_t mirrored = variables.at("mirror") == "vertical" ? 0 : 2;  // the column's or the row's digit
  std::set<std::string> reflection;
  for (std::string cell : Split(variables.at("pathcoords"), ';')) {
    const int place = cell.at(mirrored) - '0';
    EXPECT_LT(place, size / 2);
    // In a grid of size 6, place 1 reflects to 4. The check above keeps the pattern in the first
    // half, so no cell is its own reflection.
    cell[mirrored] = '0' + size - 1 - place;
    reflection.insert(cell);
  }
  EXPECT_FALSE(reflection.empty());
  EXPECT_THAT(Split(variables.at("solution"), ';'), testing::UnorderedElementsAreArray(reflection));
}

// Checks that the app's controls can give the answer, and names the control.
std::string CheckInput(const Json& set, const Json& question, int grade) {
  const std::vector<std::string> options = question.at("options");
  const std::string right = options.at(question.at("answer").at(0));
  if (set.at("questionStyle") == "colorgrid") return "colorgrid";
  if (set.at("questionStyle") == "gridbuttons") {
    EXPECT_EQ(set["templates"][0]["vhNum"], options.size());
    return "buttons" + std::to_string(options.size());
  }
  if (question.at("inputMethod") == "textbox") {
    EXPECT_THAT(right, testing::MatchesRegex("[0-9]+(\\.[0-9]+)?"));
    // The limit counts characters, so 12.5 takes 4. Grade 100 falls through to 6, like grades 3 to
    // 5.
    EXPECT_LE(right.size(), grade == 0 ? 2 : grade == 1 ? 4 : grade == 2 ? 5 : 6);
    return "textbox";
  }
  if (question.at("inputMethod") == "bar") {
    // The bar needs whole numbers without gaps: from 3 to 8 there must be 6 options.
    EXPECT_EQ(std::stoi(options.back()) - std::stoi(options.front()) + 1, options.size());
    return "bar";
  }
  return "choice" + std::to_string(options.size());
}

// The app would put a variable's value into the middle of a word.
void CheckLetters(const std::string& text, const Json& variables) {
  static const std::regex kLetterInWord("([XYZW])[a-z]");
  // With a variable Y, the word Yes would lose its first letter to the value.
  for (std::sregex_iterator match(text.begin(), text.end(), kLetterInWord), end; match != end; ++match) {
    EXPECT_FALSE(variables.contains(match->str(1))) << text;
  }
}

class BackendMathCourse : public BackendTest, public testing::WithParamInterface<int> {};

TEST_P(BackendMathCourse, EveryAnswerIsRightAndCanBeGiven) {
  const int grade = GetParam();
  const std::set<std::string> appInputs = {"choice2",  "choice3",  "textbox",  "bar",
                                           "buttons4", "buttons6", "buttons9", "colorgrid"};
  std::map<std::string, std::set<std::string>> metBySubtopic;
  for (unsigned seed = 0; seed < 12; ++seed) {
    Start({.questionSeed = seed});
    for (const Json& entry : Progression("math", grade)) {
      const Json set = Questions(entry.at("subtopic_id"));
      const std::string text = set["templates"][0].at("text");
      for (const Json& question : set.at("qList")) {
        SCOPED_TRACE(text + " " + question.dump());
        const std::string input = CheckInput(set, question, grade);
        EXPECT_TRUE(appInputs.contains(input)) << input;
        CheckLetters(text, question.at("varVals"));
        if (input == "colorgrid") {
          CheckMirror(question.at("varVals"));
        } else {
          ASSERT_EQ(Json(WorkOut(text, question)), question.at("answer"));
        }
        // Only a new text, new values or new pictures count as variety. Options are included for
        // buttons alone, so a plain choice with other wrong answers is still the same question.
        metBySubtopic[entry.at("subtopic_id")].insert(Json{question["qtext"], question["varVals"],
                                                           question["categoryIdVh"],
                                                           input.starts_with("buttons") ? question["options"] : Json()}
                                                          .dump());
      }
    }
  }
  for (const auto& [subtopic, met] : metBySubtopic) EXPECT_GE(met.size(), 5) << subtopic << " has too little variety";
}

INSTANTIATE_TEST_SUITE_P(Grade, BackendMathCourse, testing::Values(100, 0, 1, 2, 3, 4, 5),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace brenzo::backend
