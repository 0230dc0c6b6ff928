/*
 * Checks that the content the backend serves hangs together: addresses load, bundles hold the
 * clips that questions name, and topics lead into the progression of their grade. The tests take
 * names from one endpoint's reply and look them up in another's, with Download, Bundle and Section
 * as the steps between. They only read, so the child seeded by the fixture keeps its starting
 * state.
 */
#include <map>
#include <set>

#include "tests/local-backend/BackendTest.h"

namespace brenzo::backend {
namespace {

class BackendCatalogue : public BackendTest {
 protected:
  std::string Download(const std::string& address) const {
    EXPECT_THAT(address, testing::StartsWith(backend->Url() + "/files/"));
    const Response file = Send(backend->Url(), "GET", address.substr(backend->Url().size()));
    EXPECT_EQ(file.status, 200) << address;
    return file.body;
  }

  Json Bundle(const std::string& subject) const {
    return Ok("POST", "/productservice/v1/asset/bundle", {{"subject", subject}});
  }

  Json Section(const std::string& type, const std::string& subtype) const {
    for (const Json& section : Ok("GET", "/productservice/v1/game/json")) {
      // The first match wins. Without one the caller gets an empty array, which then fails the
      // caller's own expectations about keys or counts.
      if (section["Type"] == type && section["SubType"] == subtype) return section["Data"];
    }
    return Json::array();
  }
};

TEST_F(BackendCatalogue, EveryAddressLoadsAndHasItsOwnLastSegment) {
  Json replies = {Ok("POST", "/productservice/v1/videos", {{"pid", child}}), Bundle("prog"),
                  Ok("GET", "/userservice/v1/language")};
  for (const std::string path : {"game/json", "subject", "interest", "recommendation/game?pid=0",
                                 "splash?mode=portrait", "splash?mode=landscape"}) {
    replies.push_back(Ok("GET", "/productservice/v1/" + path));
  }
  std::map<std::string, Json> names;
  // Flattening turns the nested replies into a single level of plain values, so addresses are
  // found at whatever depth they lie.
  for (const Json& value : replies.flatten()) {
    if (!value.is_string() || value.get<std::string>().find("/files/") == std::string::npos) continue;
    Download(value);
    // emplace keeps the entry already stored under a name. Meeting the same address twice
    // therefore passes, while /files/a/x.png and /files/b/x.png would clash over x.png.
    EXPECT_EQ(names.emplace(Split(value, '/').back(), value).first->second, value);
  }
  EXPECT_GT(names.size(), 40);

  for (const Json& video : replies[0].at("video")) {
    const std::string first = video.at("VideoURL");
    ASSERT_TRUE(first.ends_with("0.mp4"));
    for (int chunk = 1; chunk < video.at("NoOfVideoChunks"); ++chunk) {
      // Dropping the five characters "0.mp4" leaves the stem for the other chunks. With
      // NoOfVideoChunks at 3 this loads 1.mp4 and 2.mp4; chunk 0 was among the addresses loaded
      // above.
      Download(first.substr(0, first.size() - 5) + std::to_string(chunk) + ".mp4");
    }
  }
}

TEST_F(BackendCatalogue, TheBundlesHoldEveryClipThatTheContentNames) {
  const std::string language = Ok("GET", "/productservice/v1/locale/converter").at("language");
  const std::string math = Download(Bundle("math").at("FileURL"));
  for (const int grade : {100, 0, 1, 2}) {
    for (const Json& entry : Progression("math", grade)) {
      const std::string audio = Questions(entry.at("subtopic_id"))["templates"][0]["audio"];
      // The space before and the line break after make this a match of the whole name, so a clip
      // called add does not pass because the bundle lists quickadd.
      EXPECT_NE(math.find(" " + audio + "_" + language + "\n"), std::string::npos) << entry;
    }
  }

  const std::string preschool = Download(Bundle("preschool").at("FileURL"));
  for (const Json& album :
       Ok("POST", "/productservice/v1/tracing/progression", {{"playerID", std::to_string(child)}})) {
    for (const Json& played : album.at("Played")) {
      for (const char* member : {"mainAudioClip", "phoneticClip", "letterObjClip"}) {
        const std::string clip = played.at(member);
        EXPECT_TRUE(clip.empty() || preschool.find(" " + clip + "\n") != std::string::npos) << clip;
      }
    }
  }
  // The app stores these two under one name, apart from the version.
  EXPECT_NE(Bundle("math").at("Version"), Bundle("prog").at("Version"));
}

TEST_F(BackendCatalogue, TextsLieInTheSectionsThatTheirKeysName) {
  std::map<std::string, Json> rating;
  for (const Json& entry : Section("Generic", "Rating")) rating[entry.at("Key")] = entry.at("Value");
  // A missing key makes the map create a null value here, which is no integer, so absence fails
  // the test as well.
  EXPECT_TRUE(rating["Generic_Rating_minsession"].is_number_integer());

  for (const auto& [page, count] :
       {std::pair{"GetStarted", 3}, {"PickGrade", 1}, {"Subjects", 1}, {"SignUpEmail", 1}}) {
    const auto isPicture = [](const Json& entry) { return entry.at("Value").get<std::string>().starts_with("http"); };
    EXPECT_EQ(std::ranges::count_if(Section("Onboarding", page), isPicture), count) << page;
  }
}

TEST_F(BackendCatalogue, EveryTopicOfEveryGradeStartsInsideThatGradesProgression) {
  for (const Json& offered : Ok("GET", "/productservice/v1/grade")) {
    const int grade = offered.at("Grade");
    for (const std::string subject : {"math", "prog"}) {
      std::vector<Json> ids;
      for (const Json& entry : Progression(subject, grade)) {
        // The ids gathered so far give the expected sequence number, which must count 0, 1, 2
        // without gaps. The id is added only after the check for repeats, or it would find itself.
        EXPECT_EQ(entry.at("sequence"), ids.size());
        EXPECT_THAT(ids, testing::Not(testing::Contains(entry.at("subtopic_id"))));
        ids.push_back(entry.at("subtopic_id"));
      }
      EXPECT_GE(ids.size(), 2);

      Json body = {{"subject", subject}, {"grade", grade}};
      const Json topics = Ok("POST", "/productservice/v1/subject/description", body);
      EXPECT_FALSE(topics.empty());
      for (const auto& [key, name] : topics.items()) {
        body["operation"] = key;
        // The same body is reused, with operation overwritten for the topic at hand.
        EXPECT_THAT(ids, testing::Contains(Ok("POST", "/productservice/v1/subject/subtopic", body).at("subtopic_id")));
      }
    }
  }
}

}  // namespace
}  // namespace brenzo::backend
