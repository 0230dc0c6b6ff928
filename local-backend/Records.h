#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brenzo::backend {

// How a LocalBackend runs. The defaults suit a test; the program sets its own.
struct Options {
  std::filesystem::path dataDir;  // empty: a temporary folder that goes with the backend
  int port = 0;                   // 0: any free one
  int passwordIterations = 10;    // the work factor of password hashing
  bool syncToDisk = false;        // whether the database must outlast a power cut, not only a restart
  bool recordRequests = true;
  unsigned questionSeed = 0;  // the same seed gives the same questions
  std::function<void(const std::filesystem::path& file)> onMail;
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// A request as it arrived.
struct Request {
  std::string method;
  std::string path;   // decoded, such as "/apis/userservice/v1/player"
  std::string query;  // as sent, without the "?"
  Headers headers;
  std::string body;

  // The value of a header, whatever the case of its name; empty when there is none.
  std::string Header(std::string_view name) const;
};

struct Reply {
  int status = 200;
  std::string body;
  Headers headers;
  std::string contentType = "application/json; charset=utf-8";
};

// A request and what it was answered with.
struct RecordedRequest : Request {
  int status = 0;  // stays 0 while the request is held, and when its connection is dropped
  std::string replyBody;
};

// A mail that a real backend would have sent.
struct Mail {
  std::string to;
  std::string subject;
  std::string code;  // the one-time code or temporary password that it delivers
  std::string body;
};

// A child to create without going through the app.
struct ChildSeed {
  std::string nickname = "Mia";
  std::string subject = "math";  // "math", "prog" or "preschool"
  int grade = 1;                 // 0 to 5, or 100 for preschool
  int level = 1;
  std::string subtopic;  // empty: the first one of the grade, or of the coding level
  std::string gender = "female";
  int avatarIndex = 0;
  std::string avatarName = "Emma";
};

// An account to create without going through the app.
struct FamilySeed {
  std::string email = "parent@example.com";
  std::string password;  // empty: none, as after onboarding
  std::vector<ChildSeed> children;
  std::string language = "en_us";
  bool guest = false;  // a guest may still choose an address and a password through "user/updateuser"
};

// A seeded account, signed in.
struct Family {
  int userId = 0;
  std::string email;
  std::string authToken;
  std::string refreshToken;
  std::string passKey;
  std::vector<int> playerIds;
};

}  // namespace brenzo::backend
