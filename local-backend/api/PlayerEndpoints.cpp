/*
 * Lists, creates and changes the children of the signed-in account. Changes to a profile follow
 * one pattern: OwnPlayer fetches a copy and proves that it belongs to the caller, the handler
 * edits the copy, and Saved stores it and replies with the result. Places in a course go through
 * PlaceOf and MoveTo instead. Since Api::Run commits after a refusal too, the checks come before
 * the writes.
 */
#include <algorithm>

#include "local-backend/api/Endpoints.h"
#include "local-backend/api/Places.h"

namespace brenzo::backend {
namespace {

// Counts bytes, not characters: in UTF-8 an accented letter usually takes two, so such a name
// reaches the limit sooner.
constexpr size_t kLongestNicknameBytes = 200;

Json Describe(const Player& player) {
  return {
      {"Id", player.id},
      {"Nickname", player.nickname},
      {"IdUser", player.accountId},
      {"Gender", player.gender},
      {"Grade", player.grade},
      {"Subject", player.subject},
      {"AvatarName", player.avatarName},
      {"AvatarIndex", player.avatarIndex},
      {"Level", player.level},
      {"QuestionPerSession", player.questionsPerSession},
      {"CreatedDate", FormatTime(player.created)},
      {"Language", player.language},
  };
}

// The members that creating and updating a child have in common.
void ReadProfile(Call& call, Player& player) {
  // Works on the caller's copy, which is stored only after this returns, so a refusal further down
  // leaves the record as it was. Optional members are reset when absent: an update without
  // "avatar_index" sets it to 0 instead of keeping the old one.
  player.nickname = call.Text("nickname");
  player.gender = call.Text("gender", "unknown");
  player.grade = call.Grade();
  player.subject = call.Subject();
  player.avatarName = call.Text("avatar_name", "");
  player.avatarIndex = call.Number("avatar_index", 0);
  if (player.nickname.empty()) throw Refusal("Please enter the child's name.");
  if (player.nickname.size() > kLongestNicknameBytes) throw Refusal("This name is too long.");
  if (player.gender != "female" && player.gender != "male") player.gender = "unknown";
}

Reply Saved(Call& call, const Player& player) {
  call.services.players.Save(player);
  return JsonReply(Describe(player));
}

Reply List(Call& call) {
  Json players = Json::array();
  for (const Player& player : call.services.players.Of(call.SignedInAccount().id)) players.push_back(Describe(player));
  // The app takes this status, not an empty list, to mean that it should offer the profile editor.
  if (players.empty()) throw Refusal("This account has no children yet.");
  return JsonReply({{"players", players}});
}

Reply Create(Call& call) {
  Player player{.accountId = call.SignedInAccount().id, .language = kLanguage};
  ReadProfile(call, player);
  // Takes the last subtopic's level as the highest, which relies on the coding course being in
  // ascending order of level.
  const int highestLevel = call.services.curriculum.CourseOf(kCoding, player.grade).subtopics.back().level;
  // If the highest level is 5, a request for 9 becomes 5 and one for 0 becomes 1, without a
  // refusal.
  player.level = std::clamp(call.Number("level", 1), 1, highestLevel);
  // The new child is not counted yet, hence >=. With a PlayerCount of 4, an account with three
  // children may add one, and an account with four is refused. ssize is signed, which keeps the
  // comparison with an int free of sign conversion.
  if (std::ssize(call.services.players.Of(player.accountId)) >= call.services.config.at("PlayerCount").get<int>()) {
    throw Refusal("This account has no room for another child.");
  }
  return JsonReply(Describe(call.services.players.Add(player)));
}

Reply Update(Call& call) {
  Player player = call.OwnPlayer(call.Number("id"));
  // Members that ReadProfile does not set, such as the level and the language, keep their stored
  // values.
  ReadProfile(call, player);
  return Saved(call, player);
}

Reply ChangeSubject(Call& call) {
  Player player = call.OwnPlayer(call.Number("id"));
  player.subject = call.Subject();
  return Saved(call, player);
}

Reply ChangeLanguage(Call& call) {
  Player player = call.OwnPlayer(call.Number("id"));
  player.language = call.Text("language");
  return Saved(call, player);
}

Reply ChangeQuestionFrequency(Call& call) {
  Player player = call.OwnPlayer(call.Number("id"));
  // Without "frequency" the present number is kept, and the unchanged record is saved and
  // returned.
  player.questionsPerSession = call.Number("frequency", player.questionsPerSession);
  if (player.questionsPerSession < 1) throw Refusal("There must be at least one question.");
  return Saved(call, player);
}

Reply SaveInterests(Call& call) {
  // Both arguments are evaluated before the call, so neither a foreign child nor a malformed list
  // gets as far as a write.
  call.services.players.SetInterests(call.OwnPlayer(call.Number("id")).id, call.Numbers("interests"));
  return MessageReply(kOk, "Saved.");
}

Reply CurrentSubtopic(Call& call) {
  const Player player = call.OwnPlayer(call.QueryNumber("playerId"));
  // The subject is the one stored with the child, so ChangeSubject also changes what this returns.
  const Subtopic& place = PlaceOf(call.services, player, player.subject);
  return JsonReply({{"Subtopic", place.id}, {"topic", place.topic}, {"subtopic_name", place.name}});
}

Reply ChangeSubtopic(Call& call) {
  // MoveTo refuses a subtopic that is in neither the maths nor the coding course of the child's
  // grade.
  MoveTo(call.services, call.OwnPlayer(call.Number("id")), call.Text("subtopic_id"));
  return MessageReply(kOk, "Saved.");
}

}  // namespace

std::vector<Endpoint> PlayerEndpoints() {
  // The method is part of the route's key, so the same path can serve List, Create and Update.
  return {
      {"GET", "/userservice/v1/player", Access::SignedIn, List},
      {"POST", "/userservice/v1/player", Access::SignedIn, Create},
      {"PUT", "/userservice/v1/player", Access::SignedIn, Update},
      {"PUT", "/userservice/v1/player/subject", Access::SignedIn, ChangeSubject},
      {"PUT", "/userservice/v1/player/language", Access::SignedIn, ChangeLanguage},
      {"PUT", "/userservice/v1/player/interest", Access::SignedIn, SaveInterests},
      {"GET", "/userservice/v1/player/subtopic", Access::SignedIn, CurrentSubtopic},
      {"PUT", "/userservice/v1/player/subtopic", Access::SignedIn, ChangeSubtopic},
      {"PUT", "/userservice/v1/question/frequency", Access::SignedIn, ChangeQuestionFrequency},
  };
}

}  // namespace brenzo::backend
