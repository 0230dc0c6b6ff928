/*
 * Tests what the backend keeps about a child: who may reach it, which input is refused, and how
 * place, level, questions, statistics and tracing counts change. RequestsAboutTheChild supplies
 * valid requests that two tests turn into refused ones, by changing the caller or by spoiling the
 * body. The other tests drive the child through Move, Choose and posted solutions, then read the
 * effect back through Place, Level and Statistics. These steps build on one another within a test,
 * so their order matters.
 */
#include "tests/local-backend/BackendTest.h"

namespace brenzo::backend {
namespace {

struct Sample {
  std::string method;
  std::string path;
  Json body;
};

class BackendChildren : public BackendTest {
 protected:
  std::string Id() const { return std::to_string(child); }

  Json Profile(int grade, const std::string& subject = "math") const {
    // The nickname mixes a letter outside ASCII with markup and quotes, and the creation test
    // expects it back unchanged.
    return {{"id", child}, {"nickname", "Åsa <b>'); --"}, {"grade", grade}, {"subject", subject}};
  }

  Json Solution(const std::string& subject, int answer) const {
    return {{"player_id", Id()}, {"question_id", "1"}, {"subtopic_id", "s"}, {"answer", answer}, {"subject", subject}};
  }

  // A valid request to every endpoint that names a child; each member of its body is required.
  std::vector<Sample> RequestsAboutTheChild() const {
    // An endpoint added here is covered by both the ownership test and the malformed body test. An
    // optional member would break the latter, which removes the members one at a time and expects
    // status 400.
    return {
        {"PUT", "/userservice/v1/player", Profile(1)},
        {"PUT", "/userservice/v1/player/subject", {{"id", child}, {"subject", "prog"}}},
        {"PUT", "/userservice/v1/player/language", {{"id", child}, {"language", "sv"}}},
        {"PUT", "/userservice/v1/player/interest", {{"id", child}, {"interests", {101, 102}}}},
        {"PUT", "/userservice/v1/player/subtopic", {{"id", child}, {"subtopic_id", "grade-1-coins"}}},
        {"PUT", "/userservice/v1/question/frequency", {{"id", child}}},
        {"GET", "/userservice/v1/player/subtopic?playerId=" + Id()},
        {"GET", "/productservice/v1/statistics?playerId=" + Id()},
        {"GET", "/productservice/v1/recommendation/game?pid=" + Id()},
        {"POST", "/productservice/v1/solution", Solution("math", 1)},
        {"POST", "/productservice/v1/tracing/progression", {{"playerID", Id()}}},
        {"POST",
         "/productservice/v1/toddler/solution",
         {{"player_id", Id()}, {"sub_subject", "123"}, {"character", "7"}}},
        {"POST", "/productservice/v1/videos", {{"pid", child}}},
        {"POST", "/productservice/v1/videos/consumed", {{"VideoID", 1}, {"ScreenTime", 5}, {"PlayerID", child}}},
    };
  }

  Json Place() const { return Ok("GET", "/userservice/v1/player/subtopic?playerId=" + Id()).at("Subtopic"); }
  Json Level() const { return Ok("GET", "/userservice/v1/player")["players"][0]["Level"]; }
  Json Statistics() const { return Ok("GET", "/productservice/v1/statistics?playerId=" + Id()); }
  void Move(const Json& to) const {
    Ok("PUT", "/userservice/v1/player/subtopic", {{"id", child}, {"subtopic_id", to}});
  }
  void Choose(const char* subject) const {
    Ok("PUT", "/userservice/v1/player/subject", {{"id", child}, {"subject", subject}});
  }
};

TEST_F(BackendChildren, OnlyTheirOwnAccountReachesThem) {
  const Family neighbours = backend->SeedFamily({.email = "next-door@example.com", .children = {{.nickname = "Bo"}}});
  for (const Sample& request : RequestsAboutTheChild()) {
    // No token gives 401, a stranger's token gives 400 and the owner's gives 200. The owner comes
    // last, which also shows that the request itself was valid and that the two refusals were due
    // to the caller.
    for (const auto& [caller, status] :
         {std::pair{std::string(), 401}, {neighbours.authToken, 400}, {family.authToken, 200}}) {
      token = caller;
      EXPECT_EQ(Call(request.method, request.path, request.body).status, status) << request.path;
    }
  }
  token = neighbours.authToken;
  // The neighbours seeded one child, so a larger list would mean that the first family's child had
  // leaked into it.
  EXPECT_EQ(Ok("GET", "/userservice/v1/player").at("players").size(), 1);
}

TEST_F(BackendChildren, MalformedBodiesAreRefusedWithAMessage) {
  for (const Sample& request : RequestsAboutTheChild()) {
    if (request.body.is_null()) continue;
    // These fail as a whole: nothing at all, JSON that is not an object, an object cut off after
    // five characters, and nesting 100,000 levels deep that is never closed.
    std::vector<std::string> bodies = {"", "null", "[]", request.body.dump().substr(0, 5), std::string(100'000, '[')};
    for (const auto& [name, value] : request.body.items()) {
      // The number 1 << 40 is whole but does not fit into 32 bits, so it catches an id or answer
      // that is silently cut down to an int.
      for (const Json& wrong : {Json(), Json(true), Json(1.5), Json(1LL << 40)}) {
        Json body = request.body;
        body.merge_patch({{name, wrong}});  // null removes the member
        bodies.push_back(body.dump());
      }
    }
    for (const std::string& body : bodies) {
      // Call would turn the text into a JSON string with quotes around it, so the raw body goes
      // through Send.
      const Response response =
          Send(backend->Url(), request.method, "/apis" + request.path, body, {{"Authorization", token}});
      ASSERT_EQ(response.status, 400) << request.path << " " << body.substr(0, 100);
      EXPECT_TRUE(response.json().at("Message").is_string());
    }
  }
}

TEST_F(BackendChildren, ValuesThatMakeNoSenseAreRefused) {
  // The bodies here parse and have their members, so the refusal has to come from a value, such as
  // grade 7, the subject latin, or a line break inside an email address.
  const Sample requests[] = {
      {"PUT", "/userservice/v1/player", Profile(7)},
      {"PUT", "/userservice/v1/player", Profile(1, "latin")},
      {"PUT", "/userservice/v1/player/subtopic", {{"id", child}, {"subtopic_id", ""}}},
      {"PUT", "/userservice/v1/player/subtopic", {{"id", child}, {"subtopic_id", "grade-5-primes"}}},
      {"GET", "/productservice/v1/statistics?playerId="},
      {"POST", "/productservice/v1/solution", Solution("math", 2)},
      {"POST", "/productservice/v1/question", {{"subtopic_id", "nothing"}}},
      {"POST", "/productservice/v1/subject/subtopic", {{"subject", "math"}, {"grade", 1}, {"operation", ""}}},
      {"POST",
       "/productservice/v1/toddler/solution",
       {{"player_id", Id()}, {"sub_subject", "ABC"}, {"character", "7"}}},
      {"POST", "/userservice/v1/register", {{"email", "a@example.com\nCode: 1"}}},
      {"POST", "/userservice/v1/login/generate_otp", {{"email", "nobody@example.com"}}},
  };
  for (const Sample& request : requests) {
    EXPECT_EQ(Call(request.method, request.path, request.body).status, 400) << request.path << " " << request.body;
  }
}

TEST_F(BackendChildren, AreCreatedUpToTheConfiguredLimit) {
  // The family already has one child, so a limit of 2 leaves room for the first creation below and
  // none for the last.
  backend->SetConfig("PlayerCount", 2);
  EXPECT_EQ(Ok("GET", "/productservice/v1/config").at("PlayerCount"), 2);
  const Json created = Ok("POST", "/userservice/v1/player", Profile(100, "preschool"));
  EXPECT_EQ(created.at("Nickname"), Profile(100).at("nickname"));
  // The profile names no language, so the new child must get the one that the converter gives for
  // sv-se.
  EXPECT_EQ(created.at("Language"), Ok("GET", "/productservice/v1/locale/converter?q=sv-se").at("language"));
  EXPECT_EQ(Ok("GET", "/userservice/v1/player")["players"][1], created);
  EXPECT_EQ(Call("POST", "/userservice/v1/player", Profile(1)).status, 400);
}

TEST_F(BackendChildren, KeepAPlaceInEachSubjectThatFitsTheirGrade) {
  EXPECT_EQ(Place(), Progression("math", 1)[0]["subtopic_id"]);
  Move("grade-1-coins");
  Choose("prog");
  EXPECT_EQ(Place(), Progression("prog", 1)[0]["subtopic_id"]);
  Move("coding-level-3");
  Choose("math");
  EXPECT_EQ(Place(), "grade-1-coins");

  // Grade 4 no longer fits grade-1-coins, so the place in math goes back to the start of the new
  // grade. The place in prog is kept, as the last check shows.
  Ok("PUT", "/userservice/v1/player", Profile(4));
  EXPECT_EQ(Place(), Progression("math", 4)[0]["subtopic_id"]);
  Choose("prog");
  EXPECT_EQ(Place(), "coding-level-3");
}

TEST_F(BackendChildren, RiseInLevelAlongTheCodingCourseAndNeverFall) {
  const Json course = Progression("prog", 1);
  for (const Json& entry : course) {
    Move(entry.at("subtopic_id"));
    EXPECT_EQ(Level(), entry.at("level"));
  }
  // Going back to the first entry must leave the level at 20, the highest one reached in the loop.
  Move(course[0].at("subtopic_id"));
  EXPECT_EQ(Level(), 20);
}

TEST_F(BackendChildren, MeetTheSameQuestionsUntilTheyLeaveASubtopic) {
  const Json sums = Questions("grade-1-add-to-20");
  // Entering the subtopic must not draw new questions; only leaving it, two lines further down,
  // does.
  Move("grade-1-add-to-20");
  EXPECT_EQ(Questions("grade-1-add-to-20"), sums);
  Move("grade-1-coins");
  EXPECT_NE(Questions("grade-1-add-to-20"), sums);

  // The help button's detour must lead back to the same puzzles.
  Move("coding-level-6");
  const Json puzzles = Questions("coding-level-6");
  Move(Progression("prog", 1)[0]["subtopic_id"]);
  EXPECT_EQ(Questions("coding-level-6"), puzzles);
}

TEST_F(BackendChildren, StatisticsGivePercentagesBySubjectAndForFourWeeksNewestFirst) {
  EXPECT_EQ(Statistics().at("weekStat"), Json::array());
  // Oldest week first. The week with two answers is posted as prog and the others as math, so math
  // gets 3 right out of 5, or 60 percent, and prog gets 1 out of 2, or 50.
  const std::vector<std::vector<int>> answersByWeek = {{0}, {1, 0}, {}, {1}, {1, 1, 0}};
  for (const std::vector<int>& answers : answersByWeek) {
    backend->AdvanceClock(std::chrono::weeks(1));
    // The clock has jumped a week, so the test signs in again and goes on with the new token.
    token = LogIn(kPassword).Header("Auth_token");
    for (const int answer : answers)
      Ok("POST", "/productservice/v1/solution", Solution(answers.size() == 2 ? "prog" : "math", answer));
  }
  const Json statistics = Statistics();
  EXPECT_EQ(statistics.at("subjectStat"), Json::parse(R"([{"subject": "math", "amount": 5, "correct": 60},
      {"subject": "prog", "amount": 2, "correct": 50}, {"subject": "preschool", "amount": 0, "correct": 0}])"));
  std::vector<int> weeks;
  for (const Json& week : statistics.at("weekStat")) weeks.push_back(week.at("correct"));
  // Newest first: 2 of 3 rounds to 67, then 1 of 1 gives 100, the week without answers gives 0,
  // and 1 of 2 gives 50. The oldest of the five weeks has dropped out.
  EXPECT_THAT(weeks, testing::ElementsAre(67, 100, 0, 50));
}

TEST_F(BackendChildren, TracingListsEveryCharacterInOrderWithItsCount) {
  // The repeated 10 separates counting from merely marking a character as done, and the 3 in
  // between shows that counts are kept apart.
  for (const char* number : {"10", "3", "10"}) {
    Ok("POST", "/productservice/v1/toddler/solution",
       {{"player_id", Id()}, {"sub_subject", "123"}, {"character", number}});
  }
  const Json albums = Ok("POST", "/productservice/v1/tracing/progression", {{"playerID", Id()}});

  std::string letters;
  for (const auto& [letter, played] : albums[0]["Played"].items()) {
    letters += letter;
    EXPECT_EQ(played["count"], 0);
    EXPECT_THAT(played["objectName"].get<std::string>(), testing::StartsWith(letter));
  }
  EXPECT_EQ(letters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(albums[0]["LastSubmitted"], "");

  int next = 0;
  for (const auto& [number, played] : albums[1]["Played"].items()) {
    // The members are compared in the order of the reply, so 2 has to come before 10, which
    // sorting the keys as text would reverse.
    EXPECT_EQ(number, std::to_string(next++));
    EXPECT_EQ(played["count"], number == "10" ? 2 : number == "3" ? 1 : 0);
  }
  EXPECT_EQ(next, 21);
  EXPECT_EQ(albums[1]["LastSubmitted"], "10");
}

}  // namespace
}  // namespace brenzo::backend
