/*
 * Checks the rules that turn template JSON into numbers, texts, variables, object kinds and sizes,
 * without drawing anything. The fixture's Question supplies the variables, and its values are
 * strings that the rules read as numbers where a number is needed. Most tests are tables of small
 * JSON nodes with the expected result. TemplateVariables is the part that writes to the question,
 * so its test goes through one long sequence and compares the whole map at the end.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/hints/rules/BrenzoParser.h"
#include "app/questions/hints/rules/HintGeometry.h"
#include "app/questions/hints/rules/TemplateEntry.h"
#include "app/questions/hints/rules/TemplateVariables.h"
#include "sdk/core/records/Question.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

// Single quotes stand for double ones.
JsonValue Decode(QString text) { return Json::JsonDecode(text.replace('\'', '"')); }

class TemplateRules : public RuntimeTest {
 protected:
  TemplateRules() {
    // The values cover a whole number, a fraction, a pair that is no number, a name with a special
    // rule and a name made of digits.
    question.varVals = {{"n", "3"}, {"half", "2.5"}, {"pair", "3,4"}, {"xwidth", "19"}, {"12", "twelve"}};
  }
  // The index matters to nodes that ask for 'index', as in (1 + 2) * 5 = 15 for index 5.
  float Evaluate(const QString& node, int index = 0) {
    return BrenzoVisualHintCreator::GetValueWithIndex(Decode(node), question, index);
  }

  Question question;
};

TEST_F(TemplateRules, EvaluatesNodes) {
  // An unknown name counts as 0 in a sum: 2 + 3 + 0 + 2.5 = 7.5. When a node has several operators
  // one of them decides, not their order in the text, and an empty 'ABS' is passed over. SQR is
  // the square root. MAX starts from 0, so it gives 0 for negative numbers, and MIN starts from
  // the largest float. ROUND takes halves to the even neighbour, and % keeps the sign of its left
  // side.
  const std::pair<const char*, float> cases[] = {
      {"{'+': [2, 'n', 'unknown', 'half']}", 7.5},
      {"{'*': [{'+': [1, 2]}, {'val': 'index'}]}", 15},
      {"{'*': [4, 5], '+': [1, 2]}", 20},
      {"{'+': [1, 2], '-': []}", 3},
      {"{'-': [10, 1, 2]}", 7},
      {"{'/': [1, 0]}", INFINITY},
      {"{'ABS': [], 'SQR': [9, 'ignored'], '+': [1]}", 3},
      {"{'ABS': [-2], 'COS': [0]}", 2},
      {"{'COS': [0]}", 1},
      {"{'SIN': [1.5707964]}", 1},
      {"{'MAX': [-3, -5]}", 0},
      {"{'MIN': []}", 3.4028235e38},
      {"{'MIN': [4, 'n']}", 3},
      {"{'%': [-7, 3]}", -1},
      {"{'ROUND': [2.5]}", 2},
      {"{'ROUND': [3.5]}", 4},
      {"{'ROUND': [-2.6]}", -3},
      {"{'>': [{'values': [5, 3], 'true': 'n'}]}", 3},
      {"{'>': [{'values': [2, 3, 1], 'type': '||', 'true': 1, 'false': 2}]}", 1},
      {"{'>': [{'values': [2, 3, 1], 'type': '&&', 'true': 1, 'false': 2}]}", 2},
      {"{'>': [{'values': [5], 'type': '&&'}], '=': [{'values': [3, 'n'], 'true': 8}]}", 8},
      {"{'=': [{'values': [1, 1], 'type': 'xor'}], '+': [6]}", 6},
      {"{'val': 'GridFirstPathX'}", 0},
      {"{'val': 'xwidth'}", 19},
      {"{'other': 1}", 0},
  };
  for (const auto& [node, value] : cases) EXPECT_FLOAT_EQ(Evaluate(node, 5), value) << node;

  // This hint name makes xwidth one larger, 19 + 1 = 20. It is set after the table, where the same
  // node still gives 19.
  question.VHName = "longDivision2";
  EXPECT_EQ(Evaluate("{'val': 'xwidth'}"), 20);
}

TEST_F(TemplateRules, RefusesMalformedValues) {
  // A comparison needs a 'type' or two values, and it needs a 'false' result once it fails: 1 = 2
  // with only 'true' given throws instead of yielding 0.
  for (const char* node : {"'n'", "null", "[1]", "{'+': 1}", "{'+': [true]}", "{'val': 1}", "{'val': 'pair'}",
                           "{'%': [1]}", "{'>': []}", "{'>': [1]}", "{'=': [{'values': [1]}]}",
                           "{'=': [{'values': [1, 2], 'true': 1}]}", "{'cellheight': 'nothing'}"}) {
    EXPECT_THROW(Evaluate(node), TemplateError) << node;
  }
}

TEST_F(TemplateRules, ReadsTexts) {
  using Creator = BrenzoVisualHintCreator;
  // A plain string is taken literally, so this is the letter and not the value 3. Inside a
  // calculation the same name is looked up, giving 3 / 2 = 1.5.
  EXPECT_EQ(Creator::GetText(Decode("'n'"), question), "n");
  EXPECT_EQ(Creator::GetText(Decode("{'/': ['n', 2]}"), question), "1.5");
  EXPECT_EQ(Creator::GetStringValue(Decode("{'val': 'pair'}"), question), "3,4");
  // Nodes without a string give an empty one instead of throwing. A name made of digits is not
  // looked up, though the question has a variable called 12.
  for (const char* none : {"7", "{'val': '12'}", "{'+': ['n']}"}) {
    EXPECT_EQ(Creator::GetStringValue(Decode(none), question), "") << none;
  }
}

TEST_F(TemplateRules, DefinesVariablesAndRemovesOnlyItsOwn) {
  TemplateVariables variables(question);
  // n is now 2.5 and half is 3. CleanUp does not undo a swap.
  variables.Swap(Decode("['n', 'half']"));
  // A fraction is cut towards zero, so -7.9 becomes -7. An 'array' splits the number into digits
  // by place, each in its own variable: 345 gives d100 = 3, d10 = 4 and d1 = 5. A text loses its
  // first character. The last entry's condition is 0, so it is skipped before its name can clash
  // with n.
  for (const char* entry : {"{'name': 'cut', 'value': -7.9}", "{'name': 'd', 'value': 345, 'array': '100,0,10,1'}",
                            R"({'name': 'quoted', 'value': 'ab\'c'})", "{'name': 'n', 'value': 1, 'condition': 0}"}) {
    variables.Define(Decode(entry));
  }
  // d100 + 0.5 is 3 + 0.5 = 3.5. Setting a name that does not exist does nothing, whereas swapping
  // one throws.
  variables.SetValue(Decode("[{'value': 'xwidth', 'set': {'+': ['d100', 0.5]}}]"));
  variables.SetValue(Decode("[{'value': 'unknown', 'set': 1}]"));
  for (const auto& [name, value] :
       TextMap{{"cut", "-7"}, {"d100", "3"}, {"d0", "0"}, {"d10", "4"}, {"d1", "5"}, {"d", ""}, {"quoted", "b\"c"}}) {
    EXPECT_EQ(question.varVals.Value(name), value);
  }

  EXPECT_THROW(variables.Swap(Decode("['n', 'unknown']")), TemplateError);
  // The first entry fails because n already exists. Defining never overwrites, which is what lets
  // CleanUp remove the names without losing the question's own.
  for (const char* entry : {"{'name': 'n', 'value': 1}", "{'value': 1}", "{'name': 'a', 'value': {'/': [1, 0]}}",
                            "{'name': 'a', 'value': 1, 'array': 'x'}", "{'name': 'a', 'value': 1, 'condition': 'n'}"}) {
    EXPECT_THROW(variables.Define(Decode(entry)), TemplateError) << entry;
  }

  // The defined names go, while the swapped and set values stay. The comparison also shows that
  // the failed calls left nothing behind.
  variables.CleanUp();
  EXPECT_EQ(question.varVals,
            (TextMap{{"n", "2.5"}, {"half", "3"}, {"pair", "3,4"}, {"xwidth", "3.5"}, {"12", "twelve"}}));
}

TEST_F(TemplateRules, TellsAnEntrysKindAndPosition) {
  // From strongest to weakest: pie, contents, text, a count above 1, then rows together with
  // columns. Rows alone still make a plain image.
  const std::pair<const char*, HintKind> kinds[] = {
      {"{'text': 1, 'contents': {}, 'pie': 1}", HintKind::Pie},
      {"{'text': 1, 'contents': {}}", HintKind::Container},
      {"{'count': 5, 'text': 1}", HintKind::Text},
      {"{'count': 1.2, 'rows': 1, 'columns': 1}", HintKind::RepeatedImages},
      {"{'count': 1, 'rows': 1, 'columns': 1}", HintKind::Grid},
      {"{'count': 0.4, 'rows': 1}", HintKind::Image},
  };
  for (const auto& [entry, kind] : kinds) EXPECT_EQ(TemplateEntry(Decode(entry), question).Kind(), kind) << entry;
  // A huge count is refused while the kind is worked out, before anything could be created for it.
  EXPECT_THROW(TemplateEntry(Decode("{'count': 1000000}"), question).Kind(), TemplateError);

  const auto position = [&](const char* entry) { return TemplateEntry(Decode(entry), question).Position(); };
  // When x and y both name a variable that holds a pair, x takes its first number and y its
  // second. Both naming n fails, as 3 is no pair.
  EXPECT_EQ(position("{'x': {'val': 'pair'}, 'y': {'val': 'pair'}}"), QPointF(3, 4));
  EXPECT_EQ(position("{'x': {'val': 'n'}, 'y': 2}"), QPointF(3, 2));
  EXPECT_EQ(position("{'x': 1}"), std::nullopt);
  EXPECT_THROW(position("{'x': {'val': 'n'}, 'y': {'val': 'n'}}"), TemplateError);
}

TEST(HintGeometry, SizesCells) {
  using namespace HintGeometry;
  // Spacing is taken off around and between the cells: (400 - 5 * 10) / 4 = 87.5 and (310 - 4 *
  // 10) / 3 = 90.
  EXPECT_EQ(CellInBox({4, 3, 10}, {400, 310}), QSizeF(87.5, 90));
  // Here spacing comes off at the two outer edges alone: (520 - 20) / 4 = 125 and (420 - 20) / 2 =
  // 200.
  EXPECT_EQ(CellInPanel({4, 2, 10}, {520, 420}), QSizeF(125, 200));
  // A single row is stacked as a column, so the cell is 500 wide and 400 / 5 = 80 high.
  EXPECT_EQ(CellInPanel({5, 1, 10}, {520, 420}), QSizeF(500, 80));
  EXPECT_EQ(OverlayRect({220, 220}, 400, 60, 10, {0, 0}), QRectF(-70, 265, 60, 60));
  // The share along the axis is 300 / 3 = 100. Twice that across passes the limit of 50, so the
  // cell shrinks to 50 by 50 / 2 = 25. In the next case 100 * 0.5 = 50 stays under 80. Without a
  // limit the cell is square.
  EXPECT_EQ(ContainerCell(Qt::Vertical, 300, 3, 2, 50), QSizeF(50, 25));
  EXPECT_EQ(ContainerCell(Qt::Horizontal, 300, 3, 0.5, 80), QSizeF(100, 50));
  EXPECT_EQ(ContainerCell(Qt::Vertical, 300, 3, 2, std::nullopt), QSizeF(100, 100));
}

}  // namespace
}  // namespace brenzo
