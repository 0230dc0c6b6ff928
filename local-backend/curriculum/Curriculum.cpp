/*
 * Loads the courses from the content folder and turns a subtopic into the JSON reply with its
 * questions. The constructor reads math first and coding last, while ReadCourse gives each
 * subtopic a block of question ids from one shared counter. QuestionsReply starts new Dice on each
 * call and keeps no state, so it can be repeated freely.
 */
#include "local-backend/curriculum/Curriculum.h"

#include "local-backend/curriculum/CodingPuzzles.h"
#include "local-backend/curriculum/MathQuestions.h"

namespace brenzo::backend {
namespace {

// The width of an id block. A set with more questions than this would run into the ids of the next
// subtopic.
constexpr int kQuestionIdsPerSubtopic = 100;

Json Describe(const Question& question, int id, const QuestionSet& set, const Subtopic& subtopic) {
  return {
      {"id", id},
      {"subtopicId", subtopic.id},
      {"templateid", subtopic.id},
      {"topic", set.operation},
      {"qtext", question.shown},
      {"mathRep", question.shown},
      {"inputMethod", question.inputMethod},
      {"options", question.options},
      {"answer", question.answer},
      {"categoryIdQuestion", question.pictures},
      {"categoryIdVh", question.pictures},
      {"varVals", question.variables},
  };
}

}  // namespace

// The pointer leads into `subtopics`, so it holds only while that vector stays unchanged; null
// means no match.
const Subtopic* Course::Find(const std::string& id) const {
  const auto found = std::ranges::find(subtopics, id, &Subtopic::id);
  return found == subtopics.end() ? nullptr : &*found;
}

Curriculum::Curriculum(unsigned seed) : _seed(seed) {
  for (const std::filesystem::path& file : FilesIn(ContentDir() / "math")) {
    const Json course = ReadJson(file);
    // A second file for the same grade replaces the first one's course.
    _mathByGrade[course.at("grade").get<int>()] = ReadCourse(kMath, course.at("subtopics"));
  }
  _coding = ReadCourse(kCoding, ReadJson(ContentDir() / "coding.json"));
}

// The counter is raised before it is multiplied, so the first subtopic gets ids from 100 and the
// second from 200. A subtopic added in the middle shifts the ids of all that are read after it.
Course Curriculum::ReadCourse(const std::string& subject, const Json& recipes) {
  Course course{.subject = subject};
  for (const Json& recipe : recipes) {
    const int sequence = static_cast<int>(course.subtopics.size());
    course.subtopics.push_back({
        .id = recipe.at("id"),
        .name = recipe.at("name"),
        .topic = recipe.value("topic", kCodingTopic),
        .subject = subject,
        .level = recipe.value("level", sequence + 1),
        .sequence = sequence,
        .firstQuestionId = ++_subtopicCount * kQuestionIdsPerSubtopic,
        .recipe = recipe,
    });
  }
  return course;
}

// The grade is ignored for coding; for other subjects, a grade without a course throws.
const Course& Curriculum::CourseOf(const std::string& subject, int grade) const {
  return subject == kCoding ? _coding : _mathByGrade.at(grade);
}

// Math is searched by rising grade and coding last, so the first match wins if an id occurs twice.
const Subtopic* Curriculum::Find(const std::string& id) const {
  for (const auto& [grade, course] : _mathByGrade) {
    if (const Subtopic* subtopic = course.Find(id)) return subtopic;
  }
  return _coding.Find(id);
}

Json Curriculum::QuestionsReply(const Subtopic& subtopic, int round) const {
  // The spaces keep the numbers apart: seed 1 with round 23 must not read like seed 12 with round
  // 3.
  Dice dice(subtopic.id + " " + std::to_string(_seed) + " " + std::to_string(round));
  const QuestionSet set =
      subtopic.subject == kCoding ? MakeCodingPuzzles(subtopic.recipe, dice) : MakeMathQuestions(subtopic.recipe, dice);

  Json questions = Json::array();
  // Ids follow the position in the set, so another round reuses the same ids for its own
  // questions.
  int id = subtopic.firstQuestionId;
  for (const Question& question : set.questions) questions.push_back(Describe(question, id++, set, subtopic));
  const Json shared = {
      {"id", subtopic.id}, {"vhNum", set.hintNumber}, {"text", set.text}, {"tag", set.tag}, {"audio", set.audio}};
  return {
      {"templates", Json::array({shared})},
      {"level", subtopic.level},
      {"questionStyle", set.style},
      {"qList", questions},
      {"tutorial", set.tutorial},
      {"operation", {{"stOrder", subtopic.sequence}, {"name", subtopic.topic}}},
      {"subtopic", {{"stOrder", subtopic.sequence}, {"name", subtopic.name}}},
  };
}

}  // namespace brenzo::backend
