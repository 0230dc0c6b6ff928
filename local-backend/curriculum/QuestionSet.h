#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace brenzo::backend {

// One generated question or puzzle.
struct Question {
  std::string shown;  // the sum or picture under the set's text
  std::vector<std::string> options;
  std::vector<int> answer;  // indexes into `options`
  std::string inputMethod;
  std::vector<std::string> pictures;  // the sprite categories of PICTURE0, PICTURE1 and so on
  std::map<std::string, std::string> variables;

  // Other wrong answers do not make a sum another question; where nothing is shown, the options are the question.
  bool AsksTheSameAs(const Question& other) const {
    return shown == other.shown && pictures == other.pictures && variables == other.variables &&
           (!shown.empty() || options == other.options);
  }
};

// The questions of one subtopic, and what they share.
struct QuestionSet {
  std::string style;
  std::string tag;
  // The app names the visual-hint template after the operation and this number.
  std::string operation;
  int hintNumber = 1;
  std::string text;
  std::string audio;
  bool tutorial = false;
  std::vector<Question> questions;
};

// Draws `count` questions. One repeats only when a fresh one will not turn up, as in a subtopic with few to offer.
template <typename Draw>
std::vector<Question> DrawVaried(int count, Draw draw) {
  constexpr int kTriesForFresh = 30;
  std::vector<Question> questions;
  while (std::ssize(questions) < count) {
    Question question = draw();
    for (int tries = 1; tries < kTriesForFresh; ++tries) {
      if (std::ranges::none_of(questions, [&](const Question& earlier) { return question.AsksTheSameAs(earlier); }))
        break;
      question = draw();
    }
    questions.push_back(std::move(question));
  }
  return questions;
}

}  // namespace brenzo::backend
