/*
 * Gives the backend tests a fresh server and a short way to talk to it over HTTP. Start creates
 * the backend, seeds one family and keeps its token in the fixture, where Call picks it up for the
 * Authorization header. Ok builds on Call and adds the status check and the parsing, while Refresh
 * goes straight to Send because it carries a different header.
 */
#include "tests/local-backend/BackendTest.h"

#include <sstream>

#include <httplib.h>

namespace brenzo::backend {

Response Send(const std::string& url, const std::string& method, const std::string& path, const std::string& body,
              const Headers& headers) {
  httplib::Client client(url);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(std::chrono::seconds(60));
  httplib::Request request;
  request.method = method;
  request.path = path;
  request.body = body;
  request.headers = {headers.begin(), headers.end()};
  const httplib::Result result = client.send(request);
  if (!result) return {};
  return {result->status, result->body, {result->headers.begin(), result->headers.end()}};
}

void BackendTest::Start(const Options& options) {
  // On a second Start the new backend is built before the old one is destroyed. The members below
  // must be replaced with it, since they describe the old one's family.
  backend = std::make_unique<LocalBackend>(options);
  family = backend->SeedFamily({.email = kEmail, .password = kPassword, .children = {ChildSeed{}}});
  child = family.playerIds.at(0);
  token = family.authToken;
}

Response BackendTest::Call(const std::string& method, const std::string& path, const Json& body) const {
  // Null stands for no body; dumping it would send the word null instead.
  return Send(backend->Url(), method, "/apis" + path, body.is_null() ? "" : body.dump(), {{"Authorization", token}});
}

Json BackendTest::Ok(const std::string& method, const std::string& path, const Json& body) const {
  const Response response = Call(method, path, body);
  EXPECT_EQ(response.status, 200) << method << " " << path << " " << body << ": " << response.body;
  return response.json();
}

Response BackendTest::LogIn(const std::string& password, const std::string& email) const {
  return Call("POST", "/userservice/v1/login", {{"email", email}, {"password", password}});
}

Response BackendTest::Refresh(const std::string& refreshToken) const {
  return Send(backend->Url(), "GET", "/apis/userservice/v1/refresh/token", "", {{"refresh_token", refreshToken}});
}

Json BackendTest::Progression(const std::string& subject, int grade) const {
  return Ok("POST", "/productservice/v1/question/progression", {{"subject", subject}, {"grade", grade}})
      .at("questionprogressionlist");
}

Json BackendTest::Questions(const std::string& subtopic) const {
  return Ok("POST", "/productservice/v1/question", {{"subtopic_id", subtopic}});
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  // A separator at the end adds no empty part, and empty text gives no parts: "a;b;" becomes a and
  // b.
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

ScratchFolder::ScratchFolder() {
  // mkdtemp overwrites the six X's in place, so the pattern has to be a modifiable string.
  std::string pattern = std::filesystem::temp_directory_path() / "brenzo-backend-test-XXXXXX";
  path = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path); }

}  // namespace brenzo::backend
