#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "local-backend/Content.h"

namespace brenzo::backend {

inline constexpr char kMath[] = "math";
inline constexpr char kCoding[] = "prog";
inline constexpr char kPreschool[] = "preschool";

// One step of a course, with the recipe from which its questions are made.
struct Subtopic {
  std::string id;
  std::string name;
  std::string topic;
  std::string subject;
  int level = 1;
  int sequence = 0;
  int firstQuestionId = 0;
  Json recipe;
};

// The subtopics of a subject and grade, in teaching order.
struct Course {
  std::string subject;
  std::vector<Subtopic> subtopics;

  const Subtopic* Find(const std::string& id) const;
};

// The sample curriculum: a math course for each grade, and one coding course for all.
class Curriculum {
 public:
  explicit Curriculum(unsigned seed);

  // Tracing has no subtopics, so a preschool child who is asked for some gets the math of the grade.
  const Course& CourseOf(const std::string& subject, int grade) const;
  const Subtopic* Find(const std::string& id) const;

  // The reply to a request for questions. It is the same until `round` or the seed changes.
  Json QuestionsReply(const Subtopic& subtopic, int round) const;

 private:
  Course ReadCourse(const std::string& subject, const Json& recipes);

  const unsigned _seed;
  int _subtopicCount = 0;
  std::map<int, Course> _mathByGrade;
  Course _coding;
};

}  // namespace brenzo::backend
