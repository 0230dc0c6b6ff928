/*
 * Hands out the questions of a set one by one and matches programming levels with tutorials. A
 * call claims the next index, reports it to the central manager and joins that item with the set's
 * first template. The index belongs to the manager and not to the set, so it must be reset before
 * another set is begun.
 */
#include "sdk/network/QuestionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sdk/manager/BrenzoDLLManager.h"

namespace brenzo {
namespace {

Question MakeQuestion(const Template40& pattern, const QList& item) {
  Question question;
  question.id = QString::number(item.id);
  question.text = pattern.text;
  question.tag = pattern.tag;
  question.audio = pattern.audio;
  question.operation = item.topic;
  // The name is joined first and then put in lower case: the topic "Add" with the number text "3"
  // gives "add3".
  question.VHName = (item.topic + pattern.vhNum.text).toLower();
  question.answer = item.answer;
  question.mathRep = item.mathRep;
  question.subtopicId = item.subtopicId;
  question.qText = item.qtext;
  question.categoryIdQuestion = item.categoryIdQuestion;
  question.categoryIdVh = item.categoryIdVh;
  question.inputMethod = item.inputMethod;
  question.options = item.options;
  for (const auto& [name, value] : item.varVals) question.varVals.Set(name, value.text);
  return question;
}

}  // namespace

std::optional<Question> QuestionManager::GetNextQuestion(const Question40& set) {
  // This is set before the checks, so a set that yields no question still decides what
  // IsTutorialQuestion says.
  _usingTutorial = set.tutorial;
  if (set.templates.empty()) return std::nullopt;
  // The first template serves every question of a set.
  const std::optional<Template40>& pattern = set.templates.front();
  if (!pattern) {
    Log::Error("QuestionManager:: GetNextQuestion:: Bro Move to next subtopic its time");
    return std::nullopt;
  }

  while (const std::optional<int> index = TakeIndexBelow(static_cast<int>(set.qList.size()))) {
    Sdk().AskedQuestionFromSubtopic(*index + 1);
    const std::optional<QList>& item = set.qList[*index];
    // An empty item has already used up its index and been reported. If item 0 is empty and item 1
    // is filled, one call reports 1 and 2 and returns the question of item 1.
    if (!item) continue;
    Question question = MakeQuestion(*pattern, *item);
    Log::Info(question.VHName + ' ' + QString::number(*index + 1));
    return question;
  }
  return std::nullopt;
}

std::optional<int> QuestionManager::TakeIndexBelow(int count) {
  int index = _questionIndex;
  while (index < count) {
    // Two threads can't get the same index. When the exchange fails, `index` is loaded with the
    // current value and tested against the count again. With a count of 3 the results are 0, 1, 2
    // and then nothing, and the counter stays at 3.
    if (_questionIndex.compare_exchange_weak(index, index + 1)) return index;
  }
  return std::nullopt;
}

TutorialId QuestionManager::GetTutorialId(int level, SubjectType subject) {
  using enum TutorialId;
  static const std::pair<TutorialId, std::vector<int>> kLevels[] = {
      {BirdsEyeLevelOne, {1, 2, 3, 5, 6, 7, 8}},
      {DeleteButton, {4}},
      {BirdsEyeHybrid, {9, 11, 13}},
      {TurnsHybrid, {10, 12}},
      {BirdsEyeText, {14, 16}},
      {BirdsEyeTurns, {15, 20}},
      {BirdsEyeIndex, {17, 18, 19}},
  };
  if (subject != SubjectType::Programming) return None;
  // Each level from 1 to 20 stands in exactly one row, so the order of rows doesn't matter. Other
  // levels fall through to None.
  for (const auto& [tutorial, levels] : kLevels) {
    if (std::ranges::count(levels, level) > 0) return tutorial;
  }
  return None;
}

void QuestionManager::MarkTutorialAsSeenByPlayer(TutorialId tutorial, Player& player) {
  player.TutorialIds.push_back(tutorial);
}

bool QuestionManager::HasPlayerSeenTutorial(TutorialId tutorial, const Player& player) {
  return std::ranges::count(player.TutorialIds, tutorial) > 0;
}

}  // namespace brenzo
