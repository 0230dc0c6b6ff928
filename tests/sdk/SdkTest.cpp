/*
 * Binds the SDK to a backend that lives in the fixture, and turns its asynchronous calls into
 * steps that a test can wait for. The constructor points the settings at the server and then
 * starts the SDK through Restart(), which tests can call again for a second run.
 */
#include "tests/sdk/SdkTest.h"

#include "sdk/core/Constants.h"
#include "sdk/manager/ReplyDispatch.h"
#include "sdk/manager/facades/SetupInterface.h"

namespace brenzo {

SdkTest::SdkTest() {
  // Both addresses have to be in the settings before Restart() sets up the SDK.
  settings["LocalServerUrl"] = ServerUrl();
  settings["AdServicesUrl"] = ServerUrl();
  clock.heldRequests = [this] { return server.HeldCount(); };
  Restart();
}

void SdkTest::Restart() {
  RestartRuntime();
  SetupInterface::Setup(false, true, "game", "sdk-account", "sdk-password", "verbose");
  // Assigns the whole object, so fields not named here go back to their defaults and nothing
  // carries over from the run before.
  Constants::Instance() = {.ConvertedLang = "en_us", .CurrentGameID = "game", .CurrentSDKVersion = "5.0"};
  Sdk().SetRunningPlatform("Android");
}

void SdkTest::AnswerNext(const QString& body, int status, backend::Headers headers) {
  server.Replace("*", {.status = status, .body = body.toStdString(), .headers = std::move(headers)}, backend::kOnce);
}

// Runs the clock until the reply is there and only then reads the outcome.
SdkCall::Outcome SdkTest::Finish(const SdkCall& call) {
  EXPECT_TRUE(clock.Until([&call] { return call.Done().IsReady(); }));
  return call.Done().Value();
}

// Puts the status and text of a failure into the message, so a failed test shows what the backend
// said.
testing::AssertionResult SdkTest::Succeeds(const SdkCall& call) {
  const std::optional<Failure> failure = Finish(call).failure;
  if (!failure) return testing::AssertionSuccess();
  return testing::AssertionFailure() << failure->status << ' ' << failure->text.toStdString();
}

void SdkTest::Cached(SdkEntities kind, const QString& reply) { EXPECT_TRUE(OnSuccessEntities(reply, kind)); }

QString SdkTest::LastRequest() const {
  static const QStringList kAddedByLibraries{
      "accept-encoding", "accept-language", "connection", "content-length", "host",
      "user-agent",      "local_addr",      "local_port", "remote_addr",    "remote_port"};
  const std::vector<backend::RecordedRequest> requests = server.Requests();
  if (requests.empty()) return {};
  const backend::Request& request = requests.back();

  QStringList lines;
  for (const auto& [name, value] : request.headers) {
    // The name is put in lower case first because the list is, and header names may come in any
    // case.
    if (kAddedByLibraries.contains(QString::fromStdString(name).toLower())) continue;
    lines.append(QString::fromStdString(name + ": " + value));
  }
  // Sorting makes the text independent of the order in which headers were sent. It has to come
  // before the request line and body are added, or they would be sorted in among the headers.
  lines.sort();
  const std::string query = request.query.empty() ? "" : '?' + request.query;
  lines.prepend(QString::fromStdString(request.method + ' ' + request.path + query));
  if (!request.body.empty()) lines.append(QString::fromStdString(request.body));
  return lines.join('\n');
}

}  // namespace brenzo
