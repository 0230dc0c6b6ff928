/*
 * Reads and checks the parameters of one request for the endpoints. The body is parsed on first
 * use and kept, and the readers of its members all go through Body. Numbers from the query, from
 * text and from JSON end up in ParseNumber. Whatever fails a check throws a Refusal, which
 * Api::Run turns into the reply.
 */
#include "local-backend/api/Call.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "local-backend/http/HttpServer.h"

namespace brenzo::backend {
namespace {

constexpr int kDeepestBody = 8;

Refusal Invalid(const std::string& name) { return Refusal("\"" + name + "\" is missing or not valid."); }

int ParseNumber(const std::string& text, const std::string& name) {
  int number = 0;
  // from_chars skips no spaces and takes no plus sign, and the check of the end rejects leftovers:
  // "12" passes, while "", "+12" and "12a" are refused. So is a number too large for an int.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) throw Invalid(name);
  return number;
}

int NumberOf(const Json& value, const std::string& name) {
  if (!value.is_number_integer()) throw Invalid(name);
  // Going through text refuses an integer outside the range of int, such as 3000000000, where a
  // direct conversion would narrow it.
  return ParseNumber(value.dump(), name);
}

bool Lists(const Json& entries, const char* member, const Json& value) {
  return std::ranges::any_of(entries, [&](const Json& entry) { return entry.at(member) == value; });
}

}  // namespace

std::string Call::Query(const std::string& key) const { return ParseQuery(_request.query)[key]; }

int Call::QueryNumber(const std::string& key) const { return ParseNumber(Query(key), key); }

const Json& Call::Body() const {
  if (!_body) {
    // Runs during parsing, so a body nested too deeply is abandoned before its whole tree is
    // built.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepestBody) throw Refusal("The request is nested too deeply.");
      return true;
    };
    // With exceptions turned off, malformed text yields a discarded value. That is not an object,
    // so the check below refuses it.
    _body = Json::parse(_request.body, limitDepth, false);
  }
  if (!_body->is_object()) throw Refusal("The request must be a JSON object.");
  return *_body;
}

const Json& Call::Member(const std::string& name) const {
  if (!Body().contains(name)) throw Invalid(name);
  return Body().at(name);
}

std::string Call::Text(const std::string& name) const {
  if (!Member(name).is_string()) throw Invalid(name);
  return Member(name);
}

std::string Call::Text(const std::string& name, const std::string& fallback) const {
  // The fallback stands in only for an absent member. One that is present with the wrong type,
  // null included, is still refused.
  return Body().contains(name) ? Text(name) : fallback;
}

int Call::Number(const std::string& name) const { return NumberOf(Member(name), name); }

int Call::Number(const std::string& name, int fallback) const {
  return Body().contains(name) ? Number(name) : fallback;
}

int Call::NumberInText(const std::string& name) const { return ParseNumber(Text(name), name); }

std::vector<int> Call::Numbers(const std::string& name) const {
  if (!Member(name).is_array()) throw Invalid(name);
  std::vector<int> numbers;
  for (const Json& value : Member(name)) numbers.push_back(NumberOf(value, name));
  return numbers;
}

int Call::Grade() const {
  const int grade = Number("grade");
  if (!Lists(services.catalogue.at("grades"), "Grade", grade)) throw Invalid("grade");
  return grade;
}

std::string Call::Subject() const {
  const std::string subject = Text("subject");
  if (!Lists(services.catalogue.at("subjects"), "Identifier", subject)) throw Invalid("subject");
  return subject;
}

Account Call::SignedInAccount() const {
  const std::optional<int> id = services.tokens.Owner(TokenKind::Access, Header("Authorization"));
  if (!id) throw Refusal("Please log in again.", kUnauthorized);
  return services.accounts.Find(*id).value();
}

// Searches only the caller's children, so another account's child gets the same refusal as an id
// that does not exist.
Player Call::OwnPlayer(int id) const {
  for (const Player& player : services.players.Of(SignedInAccount().id)) {
    if (player.id == id) return player;
  }
  throw Refusal("This account has no such child.");
}

// Time 0 in the default format gives "1970-01-01T00:00:00Z".
std::string FormatTime(int64_t time, const char* format) {
  const std::time_t seconds = time;
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  std::ostringstream text;
  text << std::put_time(&fields, format);
  return text.str();
}

}  // namespace brenzo::backend
