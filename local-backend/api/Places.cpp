/*
 * Works out and changes where a child stands in a course. PlaceOf looks up the stored id in the
 * course of the child's present grade and falls back to a starting point when it is not there.
 * MoveTo looks for the target in the maths course and then in the coding course, and asks PlaceOf
 * what is being left before it stores the new place.
 */
#include "local-backend/api/Places.h"

#include <algorithm>

#include "local-backend/http/Replies.h"

namespace brenzo::backend {

const Subtopic& PlaceOf(Services& services, const Player& player, const std::string& subject) {
  const Course& course = services.curriculum.CourseOf(subject, player.grade);
  const std::string stored = services.players.Place(player.id, course.subject);
  if (const Subtopic* place = course.Find(stored)) return *place;
  if (course.subject == kCoding) {
    const auto start = std::ranges::find(course.subtopics, player.level, &Subtopic::level);
    if (start != course.subtopics.end()) return *start;
  }
  // Needs a course with at least one subtopic, as front() on an empty one is undefined.
  return course.subtopics.front();
}

void MoveTo(Services& services, Player player, const std::string& subtopicId) {
  for (const std::string subject : {kMath, kCoding}) {
    const Subtopic* target = services.curriculum.CourseOf(subject, player.grade).Find(subtopicId);
    if (!target) continue;

    if (subject == kCoding) {
      // Never lowered: the help button visits the first subtopic and comes back.
      player.level = std::max(player.level, target->level);
      services.players.Save(player);
    } else if (const Subtopic& left = PlaceOf(services, player, subject); &left != target) {
      // The addresses are compared, so moving to the subtopic where the child already stands
      // finishes no round.
      services.players.FinishRound(player.accountId, left.id);
    }
    services.players.SetPlace(player.id, subject, subtopicId);
    return;
  }
  throw Refusal("This subtopic is not part of the child's grade.");
}

}  // namespace brenzo::backend
