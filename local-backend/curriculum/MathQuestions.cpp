/*
 * Turns a math recipe into a set of questions. DrawQuestion settles on a variant, draws the
 * variables, fills in the texts and then calls the function that InputOf finds for the recipe's
 * "input", which adds options and answer. Conditions are met by drawing again: Insist repeats an
 * attempt until it succeeds, and throws when the limit is reached. All draws share one Dice, so
 * their order is part of what makes a set repeatable.
 */
#include "local-backend/curriculum/MathQuestions.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "local-backend/curriculum/Cell.h"
#include "local-backend/curriculum/Formula.h"

namespace brenzo::backend {
namespace {

constexpr int kQuestionsPerSet = 8;
constexpr int kMostDraws = 10'000;
constexpr int kDefaultChoices = 3;
constexpr int kFarthestWrongChoice = 3;  // in steps of the recipe's "near"
constexpr int kFewestRightButtons = 2;

// Calls `attempt` until it reports success.
void Insist(const Json& recipe, auto attempt) {
  for (int draws = 0; draws < kMostDraws; ++draws) {
    if (attempt()) return;
  }
  throw std::runtime_error("no question fits the recipe " + recipe.at("id").dump());
}

std::string TextOf(const Json& recipe, const char* member) { return recipe.at(member).get<std::string>(); }

// Each entry is [low, high], [low, high, step] or a formula over the variables before it.
Values DrawValues(const Json& ranges, Values values, Dice& dice) {
  for (const auto& [name, range] : ranges.items()) {
    if (range.is_string()) {
      // Formulas know only single letters, so just the first character of a name is used.
      values[name.at(0)] = Evaluate(range.get<std::string>(), values);
      continue;
    }
    const int low = range.at(0);
    const int high = range.at(1);
    const int step = range.size() > 2 ? range.at(2).get<int>() : 1;
    // Counts whole steps and so never passes `high`: [5, 20, 5] gives 5, 10, 15 or 20, and [1, 10,
    // 4] gives 1, 5 or 9.
    values[name.at(0)] = low + step * dice.Between(0, (high - low) / step);
  }
  return values;
}

// Draws all variables anew until "where" is not zero; a recipe without "where" accepts the first
// draw.
Values DrawQuestionValues(const Json& recipe, Dice& dice) {
  Values values;
  Insist(recipe, [&] {
    values = DrawValues(recipe.value("let", Json::object()), {}, dice);
    return Evaluate(recipe.value("where", "1"), values) != 0;
  });
  return values;
}

bool Contains(const auto& list, const auto& entry) { return std::ranges::find(list, entry) != list.end(); }

// Compares texts, so `right` must be formatted exactly like the options. Of two equal options the
// first is marked.
void MarkRightOption(Question& question, const std::string& right) {
  const auto found = std::ranges::find(question.options, right);
  if (found == question.options.end()) throw std::runtime_error("the answer " + right + " is not on offer");
  question.answer = {static_cast<int>(found - question.options.begin())};
}

// Offers the right answer among wrong ones; `drawWrong` gives an empty text for a draw that will not do.
void OfferChoices(Question& question, const Json& recipe, const std::string& right, Dice& dice, auto drawWrong) {
  // The right answer goes in first, so that the check for repeats also keeps a wrong draw from
  // equalling it. Its index is looked up only after the shuffle.
  question.options = {right};
  Insist(recipe, [&] {
    const std::string wrong = drawWrong();
    // An empty or repeated text still uses up an attempt, so a recipe with too few different
    // answers ends in Insist's exception.
    if (!wrong.empty() && !Contains(question.options, wrong)) question.options.push_back(wrong);
    return std::ssize(question.options) >= recipe.value("choices", kDefaultChoices);
  });
  dice.Shuffle(question.options);
  MarkRightOption(question, right);
}

// Wrong answers come from one of three sources: the same label filled with other values, the
// recipe's own list of options, or numbers close to the answer.
void AddChoices(Question& question, const Json& recipe, const Values& values, Dice& dice) {
  if (recipe.contains("label")) {
    const std::string label = TextOf(recipe, "label");
    OfferChoices(question, recipe, FillIn(label, values), dice,
                 [&] { return FillIn(label, DrawQuestionValues(recipe, dice)); });
    return;
  }
  const double answer = Evaluate(TextOf(recipe, "answer"), values);
  if (recipe.contains("options")) {
    for (const Json& option : recipe.at("options")) question.options.push_back(FillIn(option, values));
    // Here "answer" works out to a position in the list, counted from 0, and not to the answer
    // itself.
    MarkRightOption(question, question.options.at(static_cast<size_t>(answer)));
    return;
  }
  OfferChoices(question, recipe, FormatNumber(answer), dice, [&] {
    // With answer 20 and "near" 5 this gives 5, 10, 15, 25, 30 or 35, or 20 again, which
    // OfferChoices turns down.
    const double wrong = answer + recipe.value("near", 1.0) * dice.Between(-kFarthestWrongChoice, kFarthestWrongChoice);
    // Zero and negative numbers are not offered: answer 2 with "near" 1 leaves 1, 3, 4 and 5.
    return wrong > 0 ? FormatNumber(wrong) : "";
  });
}

void AddNumberPad(Question& question, const Json& recipe, const Values& values, Dice&) {
  question.options = {FormatNumber(Evaluate(TextOf(recipe, "answer"), values))};
  question.answer = {0};
}

void AddSlider(Question& question, const Json& recipe, const Values& values, Dice&) {
  const int last = recipe.at("range").at(1);
  for (int number = recipe.at("range").at(0); number <= last; ++number)
    question.options.push_back(FormatNumber(number));
  // The options are the whole numbers of the range, both ends included, so an answer outside it or
  // with decimals throws.
  MarkRightOption(question, FormatNumber(Evaluate(TextOf(recipe, "answer"), values)));
}

// Between two and half of the buttons are right, so neither tapping one nor tapping all will do.
void AddButtons(Question& question, const Json& recipe, const Values& values, Dice& dice) {
  const int count = recipe.at("buttons");
  std::vector<int> shouldBeRight(count, false);
  // Between needs its low end to be no higher than its high end, so a recipe must have at least
  // four buttons.
  std::fill_n(shouldBeRight.begin(), dice.Between(kFewestRightButtons, count / 2), true);
  dice.Shuffle(shouldBeRight);

  for (int button = 0; button < count; ++button) {
    std::string label;
    Insist(recipe, [&] {
      // Starts from the question's own values, so "each" and "rule" can refer to them beside the
      // button's variables.
      const Values own = DrawValues(recipe.at("each"), values, dice);
      label = FillIn(TextOf(recipe, "label"), own);
      const bool right = Evaluate(TextOf(recipe, "rule"), own) != 0;
      // Which buttons are right is settled beforehand; a label is drawn again until its rule
      // agrees and, unless "repeats" is set, it is new.
      return right == shouldBeRight[button] && (recipe.value("repeats", false) || !Contains(question.options, label));
    });
    question.options.push_back(label);
    if (shouldBeRight[button]) question.answer.push_back(button);
  }
}

// The pattern lies left of or above the line, where the app lets no cell be tapped.
void AddMirror(Question& question, const Json& recipe, const Values&, Dice& dice) {
  const int size = recipe.at("size");
  const bool vertical = recipe.at("mirror") == "vertical";
  std::vector<Cell> pattern;
  for (int along = 0; along < size; ++along) {
    // With an odd size the middle line stays empty: size 5 uses 0 and 1, which mirror to 4 and 3.
    for (int across = 0; across < size / 2; ++across) {
      pattern.push_back(vertical ? Cell{across, along} : Cell{along, across});
    }
  }
  dice.Shuffle(pattern);
  // "cells" may be at most size * (size / 2), which is 18 for size 6, as resize fills up with
  // cells at 0,0 beyond that.
  pattern.resize(recipe.at("cells").get<size_t>());
  // In a fixed order, equal patterns give equal texts, by which AsksTheSameAs recognises a repeat.
  std::ranges::sort(pattern);

  std::vector<Cell> solution;
  for (const auto [column, row] : pattern) {
    // With size 6 and a vertical mirror, cell 1,2 goes to 4,2.
    solution.push_back(vertical ? Cell{size - 1 - column, row} : Cell{column, size - 1 - row});
  }
  // Replaces all the variables that DrawQuestion has set before.
  question.variables = {{"gridsize", std::to_string(size) + "x" + std::to_string(size)},
                        {"mirror", TextOf(recipe, "mirror")},
                        {"show", "1"},
                        {"pathcoords", FormatCells(pattern)},
                        {"solution", FormatCells(solution)}};
  question.options = {FormatCells(solution)};
  question.answer = {0};
}

// A way to answer: the set's style, and what fills in a question's options and answer.
struct Input {
  const char* style;
  void (*add)(Question& question, const Json& recipe, const Values& values, Dice& dice);
};

// An unknown "input" throws.
const Input& InputOf(const Json& recipe) {
  static const std::map<std::string, Input> kInputs = {
      {"choice", {"standalone", AddChoices}}, {"textbox", {"standalone", AddNumberPad}},
      {"bar", {"standalone", AddSlider}},     {"buttons", {"gridbuttons", AddButtons}},
      {"mirror", {"colorgrid", AddMirror}},
  };
  return kInputs.at(TextOf(recipe, "input"));
}

Question DrawQuestion(Json recipe, Dice& dice) {
  // The variant's members override the recipe's, and a null removes one. Json(...) copies the
  // variant first, because Pick returns a reference into the very recipe that merge_patch changes.
  if (recipe.contains("variants")) recipe.merge_patch(Json(dice.Pick(recipe.at("variants"))));
  const Values values = DrawQuestionValues(recipe, dice);
  Question question{
      .shown = FillIn(recipe.value("show", ""), values),
      .inputMethod = TextOf(recipe, "input"),
      .pictures = recipe.value("pictures", std::vector<std::string>()),
  };
  // Only variables with capital letters go out with the question; the others serve the formulas
  // alone.
  for (const auto& [letter, value] : values) {
    if (std::isupper(letter)) question.variables[std::string(1, letter)] = FormatNumber(value);
  }
  const Json variables = recipe.value("variables", Json::object());
  // Comes after the letters, so a named variable wins over a letter of the same name.
  for (const auto& [name, text] : variables.items()) question.variables[name] = FillIn(text, values);
  InputOf(recipe).add(question, recipe, values, dice);
  return question;
}

}  // namespace

QuestionSet MakeMathQuestions(const Json& recipe, Dice& dice) {
  QuestionSet set{
      .style = InputOf(recipe).style,
      .tag = "standalone",
      .operation = TextOf(recipe, "topic"),
      .text = TextOf(recipe, "text"),
      .audio = recipe.value("audio", ""),
      .questions = DrawVaried(kQuestionsPerSet, [&] { return DrawQuestion(recipe, dice); }),
  };
  // The style comes from the recipe before any variant is merged in, so variants have to keep to
  // an input of the same style.
  if (set.style != "standalone") {
    set.tag = "grid";
    set.operation = TextOf(recipe, "input");
    set.hintNumber = recipe.value("buttons", 1);
  }
  return set;
}

}  // namespace brenzo::backend
