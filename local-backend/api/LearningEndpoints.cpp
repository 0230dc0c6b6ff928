/*
 * Delivers courses and questions, records answers and sums them up. The course handlers find their
 * subtopics by subject and grade, while Questions goes by subtopic id. Ordinary solutions and
 * traced characters are both stored through AddAnswer, and Statistics and TracingProgression read
 * them back. Handlers that are given a child's id pass it through OwnPlayer before they touch that
 * child's records.
 */
#include <algorithm>

#include "local-backend/api/Endpoints.h"

namespace brenzo::backend {
namespace {

constexpr int kWeeksShown = 4;
constexpr int64_t kSecondsPerWeek = std::chrono::seconds(std::chrono::weeks(1)).count();
// The first Monday is therefore 5 January 1970, 345600 seconds after the start. It anchors the
// week arithmetic in WeeklyScores.
constexpr int64_t kFirstMonday = std::chrono::seconds(std::chrono::days(4)).count();  // 1970 began on a Thursday

// Subject and Grade refuse whatever the catalogue does not list, so CourseOf is asked only for
// listed values.
const Course& RequestedCourse(Call& call) { return call.services.curriculum.CourseOf(call.Subject(), call.Grade()); }

const Subtopic& RequestedSubtopic(Call& call) {
  const Subtopic* subtopic = call.services.curriculum.Find(call.Text("subtopic_id"));
  if (!subtopic) throw Refusal("There is no such subtopic.");
  return *subtopic;
}

Reply Progression(Call& call) {
  const int grade = call.Grade();
  Json entries = Json::array();
  for (const Subtopic& subtopic : RequestedCourse(call).subtopics) {
    entries.push_back({{"subtopic_id", subtopic.id},
                       {"name", subtopic.name},
                       {"level", subtopic.level},
                       {"grade", grade},
                       {"subject", subtopic.subject},
                       {"sequence", subtopic.sequence},
                       {"language", kLanguage}});
  }
  return JsonReply({{"questionprogressionlist", entries}});
}

Reply Questions(Call& call) {
  const Subtopic& subtopic = RequestedSubtopic(call);
  // Rounds are counted per account and subtopic, not per child. MoveTo adds one when a child
  // leaves a maths subtopic.
  const int round = call.services.players.FinishedRounds(call.SignedInAccount().id, subtopic.id);
  return JsonReply(call.services.curriculum.QuestionsReply(subtopic, round));
}

Reply Topics(Call& call) {
  Json topics = Json::object();
  for (const Subtopic& subtopic : RequestedCourse(call).subtopics) {
    // Subtopics of the same topic write to the same key, so each topic appears once however many
    // subtopics it has.
    topics[subtopic.topic] = call.services.catalogue.at("topics").at(subtopic.topic);
  }
  return JsonReply(topics);
}

Reply StartOfTopic(Call& call) {
  const std::vector<Subtopic>& subtopics = RequestedCourse(call).subtopics;
  // Finds the first subtopic in course order whose topic equals "operation", which is where that
  // topic begins.
  const auto start = std::ranges::find(subtopics, call.Text("operation"), &Subtopic::topic);
  if (start == subtopics.end()) throw Refusal("This grade has no such topic.");
  return JsonReply({{"subtopic_id", start->id}, {"subtopic_name", start->name}});
}

Reply SaveSolution(Call& call) {
  const Player player = call.OwnPlayer(call.NumberInText("player_id"));
  const int answer = call.Number("answer");
  if (answer != 0 && answer != 1) throw Refusal("The answer must be 0 or 1.");
  // The braces are filled in before AddAnswer runs, so a missing or invalid member is refused with
  // nothing stored.
  call.services.activity.AddAnswer(player.id, {.subject = call.Subject(),
                                               .subtopic = call.Text("subtopic_id"),
                                               .question = call.Text("question_id"),
                                               .correct = answer == 1});
  return MessageReply(kOk, "Saved.");
}

Reply TracingProgression(Call& call) {
  const Player player = call.OwnPlayer(call.NumberInText("playerID"));
  Json albums = Json::array();
  // The loops follow the tracing content and not the stored answers, so albums and characters the
  // child has not practised are listed too.
  for (const auto& [album, characters] : call.services.tracing.items()) {
    Practice practice = call.services.activity.PracticeOf(player.id, kPreschool, album);
    Json played = Json::object();
    for (const auto& [character, names] : characters.items()) {
      played[character] = {{"count", practice.counts[character]}};
      // Adds the character's own members beside "count". One with that same name would replace the
      // number.
      played[character].update(names);
    }
    albums.push_back(
        {{"Subject", kPreschool}, {"SubSubject", album}, {"LastSubmitted", practice.last}, {"Played", played}});
  }
  return JsonReply(albums);
}

Reply SaveTracing(Call& call) {
  const Player player = call.OwnPlayer(call.NumberInText("player_id"));
  const std::string album = call.Text("sub_subject");
  const std::string character = call.Text("character");
  const Json& albums = call.services.tracing;
  // The album is tested first, since at() would throw on an unknown one and turn the refusal into
  // a server error.
  if (!albums.contains(album) || !albums.at(album).contains(character)) throw Refusal("There is no such character.");
  // The album takes the place of the subtopic and the character that of the question, and
  // TracingProgression relies on this when it asks for the practice of an album. Tracing has no
  // wrong answers, so each one is stored as correct.
  call.services.activity.AddAnswer(player.id,
                                   {.subject = kPreschool, .subtopic = album, .question = character, .correct = true});
  return MessageReply(kOk, "Saved.");
}

// This calendar week first, back to the earliest of the last four in which the child answered.
Json WeeklyScores(Services& services, int playerId) {
  const int64_t now = services.database.Now();
  // Goes back to Monday 00:00 UTC. For Thursday 15 January 1970, now is 1209600; less kFirstMonday
  // that is 864000, with a remainder of 259200, or three days. The result is 950400, Monday 12
  // January.
  int64_t monday = now - (now - kFirstMonday) % kSecondsPerWeek;
  Json weeks = Json::array();
  int weeksInUse = 0;
  for (int count = 1; count <= kWeeksShown; ++count, monday -= kSecondsPerWeek) {
    const Score score = services.activity.ScoreBetween(playerId, monday, monday + kSecondsPerWeek);
    // "%V" is the ISO week number, whose weeks also start on Monday. stoi turns a text such as
    // "03" into 3.
    weeks.push_back({{"week", std::stoi(FormatTime(monday, "%V"))}, {"correct", score.Percent()}});
    // Remembers the last week with answers, so gaps before it survive. With answers only in the
    // first and third weeks it ends at 3, and the erase below drops just the fourth. Without any
    // answers it stays 0 and the list becomes empty.
    if (score.answered > 0) weeksInUse = count;
  }
  weeks.erase(weeks.begin() + weeksInUse, weeks.end());
  return weeks;
}

Reply Statistics(Call& call) {
  const Player player = call.OwnPlayer(call.QueryNumber("playerId"));
  Json subjects = Json::array();
  // All three subjects are reported, including those in which the child has answered nothing.
  for (const char* subject : {kMath, kCoding, kPreschool}) {
    const Score score = call.services.activity.ScoreIn(player.id, subject);
    subjects.push_back({{"subject", subject}, {"amount", score.answered}, {"correct", score.Percent()}});
  }
  return JsonReply({{"subjectStat", subjects}, {"weekStat", WeeklyScores(call.services, player.id)}});
}

}  // namespace

std::vector<Endpoint> LearningEndpoints() {
  return {
      {"POST", "/productservice/v1/question/progression", Access::SignedIn, Progression},
      {"POST", "/productservice/v1/question", Access::SignedIn, Questions},
      {"POST", "/productservice/v1/subject/description", Access::SignedIn, Topics},
      {"POST", "/productservice/v1/subject/subtopic", Access::SignedIn, StartOfTopic},
      {"POST", "/productservice/v1/solution", Access::SignedIn, SaveSolution},
      {"POST", "/productservice/v1/tracing/progression", Access::SignedIn, TracingProgression},
      {"POST", "/productservice/v1/toddler/solution", Access::SignedIn, SaveTracing},
      {"GET", "/productservice/v1/statistics", Access::SignedIn, Statistics},
  };
}

}  // namespace brenzo::backend
