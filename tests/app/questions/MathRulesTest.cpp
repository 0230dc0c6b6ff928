/*
 * Checks the maths question rules as plain functions, with no scene or runtime. A question's
 * answer type is looked at only when FaultOf finds nothing wrong with the record. The other tests
 * cover label sizes, the comparison of selections and the reading of mirror puzzles.
 */
#include <gtest/gtest.h>

#include "app/questions/math/MathRules.h"
#include "sdk/core/records/Question.h"

namespace brenzo {
namespace {

using namespace MathRules;

TEST(MathRules, AQuestionGetsItsInputOrAFault) {
  using enum AnswerType;
  const struct {
    QString method;
    QStringList options;
    int answer;
    // No value means that FaultOf must report the question: a bar with a fractional option, equal
    // ends or too wide a range, or an answer that points at no option.
    std::optional<AnswerType> input;
  } cases[] = {
      {"textbox", {"2.5"}, 0, InputField},         {"textbox", {"TRUE", "FALSE"}, 1, MultiChoice},
      {"bar", {"0", "7", "20"}, 1, Slider},        {"bar", {"0.5", "7"}, 1, std::nullopt},
      {"bar", {"7", "7"}, 1, std::nullopt},        {"bar", {"-2000000000", "2000000000"}, 1, std::nullopt},
      {"", {"1", "2", "3", "4"}, 0, std::nullopt}, {"", {"1", "2"}, -1, std::nullopt},
  };
  for (const auto& [method, options, answer, input] : cases) {
    Question question;
    question.inputMethod = method;
    question.options = options;
    question.answer = {answer};
    EXPECT_EQ(FaultOf(question) ? std::nullopt : std::optional(AnswerTypeOf(question)), input)
        << options.join(' ').toStdString();
  }
}

TEST(MathRules, LabelsShareOneFontSize) {
  EXPECT_EQ(AnswerTextSize({"12", "345"}), 75);
  EXPECT_EQ(AnswerTextSize({"isosceles shapes", "none"}), 42);
  EXPECT_EQ(AnswerTextSize({"parallelepipeds"}), 30);
  EXPECT_EQ(AnswerTextSize({"<sprite=\"Brenzo/signs\" name=TRUE>", "="}), 100);
  EXPECT_EQ(GridFontSize(QStringList(9, "3+4")), 87.85);
  EXPECT_EQ(GridFontSize(QStringList(6, "12")), 310.1);
  EXPECT_EQ(GridFontSize(QStringList(8, "1") << "1000"), 107.2);
  EXPECT_EQ(GridFontSize({"<sprite=\"Brenzo/signs\" name=TRUE>"}), std::nullopt);
}

TEST(MathRules, ASelectionIsRightInAnyOrder) {
  EXPECT_TRUE(VerifyAnswer({4, 1}, {1, 4}));
  for (const std::vector<int>& wrong : {std::vector{1}, {1, 4, 5}, {1, 5}}) EXPECT_FALSE(VerifyAnswer(wrong, {1, 4}));
}

TEST(MathRules, AMirrorPuzzleMustBeSolvable) {
  const auto solutionOf = [](const char* size, const char* mirror, const char* solution) {
    Question question;
    question.varVals = {{"gridsize", size}, {"mirror", mirror}, {"solution", solution}};
    // A puzzle that fails to read becomes a default one, so the tests see bad data as an empty
    // solution.
    return MirrorPuzzle::Read(question, 16).value_or(MirrorPuzzle()).solution;
  };
  // Each pair is column, row and becomes row * 4 + column: 3,1 gives 1 * 4 + 3 = 7. With a
  // vertical mirror the cells lie in the right half, so 1,0 is refused below.
  EXPECT_EQ(solutionOf("4x4", "vertical", "2,0;3,1"), (std::vector{2, 7}));
  EXPECT_EQ(solutionOf("4x4", "horizontal", "0,2"), std::vector{8});
  EXPECT_TRUE(solutionOf("0x4", "vertical", "2,0").empty());
  for (const char* bad : {"", "2", "a,b", "1,0", "4,0", "2,4"}) EXPECT_TRUE(solutionOf("4x4", "vertical", bad).empty());
}

}  // namespace
}  // namespace brenzo
