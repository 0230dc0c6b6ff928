#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "local-backend/Content.h"
#include "local-backend/LocalBackend.h"

namespace brenzo::backend {

inline constexpr char kEmail[] = "parent@example.com";
inline constexpr char kPassword[] = "Åsa's secret";

struct Response {
  int status = 0;  // 0: no reply came
  std::string body;
  Headers headers;

  Json json() const { return Json::parse(body); }
  std::string Header(std::string_view name) const { return Request{.headers = headers}.Header(name); }
};

// One request over real HTTP.
Response Send(const std::string& url, const std::string& method, const std::string& path, const std::string& body = "",
              const Headers& headers = {});

// A running backend with one signed-in family, whose only child is in grade 1.
class BackendTest : public testing::Test {
 protected:
  BackendTest() { Start({}); }

  // Starts afresh, with the family.
  void Start(const Options& options);

  // `path` lies below "/apis"; the request carries `token`.
  Response Call(const std::string& method, const std::string& path, const Json& body = nullptr) const;
  // The reply's JSON, after checking that the request succeeded.
  Json Ok(const std::string& method, const std::string& path, const Json& body = nullptr) const;

  Response LogIn(const std::string& password, const std::string& email = kEmail) const;
  Response Refresh(const std::string& refreshToken) const;
  Json Progression(const std::string& subject, int grade) const;
  Json Questions(const std::string& subtopic) const;

  std::unique_ptr<LocalBackend> backend;
  Family family;
  int child = 0;
  std::string token;
};

std::vector<std::string> Split(const std::string& text, char separator);

// A folder for one test.
struct ScratchFolder {
  ScratchFolder();
  ~ScratchFolder();

  std::filesystem::path path;
};

}  // namespace brenzo::backend
