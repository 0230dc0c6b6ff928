/*
 * Answers with the sample content, mostly straight from the JSON that Services loaded at the
 * start. The handlers stay private to this namespace and reach Api through the table at the end,
 * which also says which of them need an account. Handlers that are given a child's id check
 * through OwnPlayer that the child belongs to the caller. Only SaveWatchedTime writes to the
 * database.
 */
#include "local-backend/api/Endpoints.h"

namespace brenzo::backend {
namespace {

// The name must exist in the catalogue: at() throws otherwise, and the app gets a server error
// rather than a refusal.
const Json& Catalogue(Call& call, const char* name) { return call.services.catalogue.at(name); }

Reply Status(Call& call) { return JsonReply(Catalogue(call, "status")); }
Reply Health(Call&) { return MessageReply(kOk, "Healthy."); }
Reply ConvertLocale(Call&) { return JsonReply({{"language", kLanguage}}); }
Reply Configuration(Call& call) { return JsonReply(call.services.config); }
Reply Texts(Call& call) { return JsonReply(call.services.texts); }
Reply Version(Call& call) { return JsonReply(Catalogue(call, "version")); }
Reply Languages(Call& call) { return JsonReply(Catalogue(call, "languages")); }
Reply Grades(Call& call) { return JsonReply(Catalogue(call, "grades")); }
Reply Subjects(Call& call) { return JsonReply(Catalogue(call, "subjects")); }
Reply Interests(Call& call) { return JsonReply(Catalogue(call, "interests")); }

Reply Splash(Call& call) {
  // Any mode other than "landscape", an absent one included, gets the portrait version.
  return JsonReply(Catalogue(call, "splash").at(call.Query("mode") == "landscape" ? "landscape" : "portrait"));
}

Reply VoiceBundle(Call& call) {
  // A copy, so the update below changes this reply and not the shared catalogue. Each subject of
  // the catalogue needs an entry under "voices" for this lookup to succeed.
  Json bundle = Catalogue(call, "voices").at(call.Subject());
  // update replaces members of the same name, so these values win over those in the catalogue. The
  // grade is merely echoed, with 0 when absent, and is not looked up as Call::Grade would do.
  bundle.update({{"Orientation", ""},
                 {"EventType", "sounds"},
                 {"OSType", call.Text("os_version", "")},
                 {"Language", kLanguage},
                 {"Grade", call.Number("grade", 0)},
                 {"Subject", call.Subject()}});
  return JsonReply(bundle);
}

// Right after onboarding the app asks with player 0.
void CheckPlayerUnlessZero(Call& call, int playerId) {
  // Called for its refusal alone; the player it returns is not needed.
  if (playerId != 0) call.OwnPlayer(playerId);
}

Reply Recommendations(Call& call) {
  CheckPlayerUnlessZero(call, call.QueryNumber("pid"));
  return JsonReply(Catalogue(call, "games"));
}

Reply Videos(Call& call) {
  CheckPlayerUnlessZero(call, call.Number("pid"));
  // These addresses lead back to Api::Answer, which strips "/files/" and looks below MediaDir. A
  // lesson named "shapes" thus plays from "videos/shapes-0.mp4" in that folder.
  const std::string files = call.services.url + "/files/";
  Json videos = Json::array();
  for (const Json& lesson : ReadJson(MediaDir() / "videos/lessons.json")) {
    const std::string name = lesson.at("name");
    // The size is read before the new entry is added, so the ids run 1, 2, 3 in the order of
    // lessons.json. Reordering that list changes the ids.
    videos.push_back({{"Id", videos.size() + 1},
                      {"VideoURL", files + "videos/" + name + "-0.mp4"},
                      {"VideoThumbnailURL", files + "pictures/lesson-" + name + ".png"},
                      {"VideoTitle", lesson.at("title")},
                      {"NoOfVideoChunks", lesson.at("chunks")},
                      {"VideoLength", lesson.at("seconds").get<int>()}});
  }
  return JsonReply({{"page", {{"prevUrl", ""}, {"nextUrl", ""}, {"totalCount", videos.size()}}}, {"video", videos}});
}

Reply SaveWatchedTime(Call& call) {
  const Player player = call.OwnPlayer(call.Number("PlayerID"));
  const int seconds = call.Number("ScreenTime");
  // Checked before AddWatched because Api::Run commits even when an endpoint refuses. Zero is
  // accepted.
  if (seconds < 0) throw Refusal("The time watched can't be negative.");
  call.services.activity.AddWatched(player.id, call.Number("VideoID"), seconds);
  return MessageReply(kOk, "Saved.");
}

}  // namespace

// Api puts "/apis" in front of each path. Two paths may share a handler, as both language
// addresses do.
std::vector<Endpoint> CatalogueEndpoints() {
  return {
      {"GET", "/v1/server/status", Access::Anyone, Status},
      {"GET", "/productservice/health", Access::Anyone, Health},
      {"GET", "/productservice/v1/locale/converter", Access::Anyone, ConvertLocale},
      {"GET", "/productservice/v1/config", Access::Anyone, Configuration},
      {"GET", "/productservice/v1/game/json", Access::Anyone, Texts},
      {"GET", "/productservice/v1/localisation", Access::Anyone, Texts},
      {"GET", "/productservice/v1/game/version", Access::Anyone, Version},
      {"GET", "/userservice/v1/language", Access::Anyone, Languages},
      {"GET", "/productservice/v1/language", Access::Anyone, Languages},
      {"GET", "/productservice/v1/grade", Access::Anyone, Grades},
      {"GET", "/productservice/v1/subject", Access::Anyone, Subjects},
      {"GET", "/productservice/v1/interest", Access::Anyone, Interests},
      {"GET", "/productservice/v1/splash", Access::Anyone, Splash},
      {"POST", "/productservice/v1/asset/bundle", Access::Anyone, VoiceBundle},
      {"GET", "/productservice/v1/recommendation/game", Access::SignedIn, Recommendations},
      {"POST", "/productservice/v1/videos", Access::SignedIn, Videos},
      {"POST", "/productservice/v1/videos/consumed", Access::SignedIn, SaveWatchedTime},
  };
}

}  // namespace brenzo::backend
