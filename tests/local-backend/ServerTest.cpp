/*
 * Exercises the local backend over real sockets, first inside the test process through the
 * fixture's `backend` and then as a separate program started from a shell. A request that the
 * backend holds would block its caller, so such requests run on background threads while the test
 * waits for the held count, looks at the state and releases them. A status of 0 stands for a
 * connection that ended without a reply.
 */
#include <arpa/inet.h>
#include <csignal>
#include <future>
#include <sys/wait.h>
#include <thread>

#include "tests/local-backend/BackendTest.h"

namespace brenzo::backend {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr char kHealth[] = "/productservice/health";

class BackendServer : public BackendTest {
 protected:
  // The address and token are copied into the task, so it doesn't touch the fixture and a test may
  // destroy `backend` while requests are in flight. The future's destructor waits for the request
  // to end, so the request has to be released or cut off before then.
  std::future<int> InBackground(const std::string& method, const std::string& path, const Json& body = nullptr) {
    return std::async(std::launch::async, [url = backend->Url(), token = token, method, path, body] {
      return Send(url, method, "/apis" + path, body.is_null() ? "" : body.dump(), {{"Authorization", token}}).status;
    });
  }

  // A connection that says `text` and then nothing more.
  int Connect(const std::string& text) {
    // The caller owns the returned descriptor and has to close it.
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(backend->Port()), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(write(client, text.data(), text.size()), std::ssize(text));
    return client;
  }
};

// Health requests meet the faults in the order they were added: two 503s, one dropped connection,
// then the cut body for as long as the faults stand.
TEST_F(BackendServer, FaultsApplyInOrderToTheirRouteAndAreRecorded) {
  backend->Fail("GET /health", 503, 2, "Down");
  backend->Drop(kHealth, kOnce);
  backend->Replace("/productservice/*", {.body = "{\"cut"});
  // Limited to PUT, so the GET of the same route below still gives 200.
  backend->Fail("PUT /player", 500);

  EXPECT_EQ(Call("GET", "/userservice/v1/player?language=a%26b").status, 200);
  EXPECT_EQ(Call("GET", kHealth).json().at("Message"), "Down");
  // Uses up the second 503, the drop and the first cut reply, so the next call shows that the
  // replacement has no count that runs out.
  for (int i = 0; i < 3; ++i) Call("GET", kHealth);
  EXPECT_EQ(Call("GET", kHealth).body, "{\"cut");
  backend->ClearFaults();
  EXPECT_NE(Call("GET", kHealth).body, "{\"cut");

  std::vector<int> statuses;
  for (const RecordedRequest& request : backend->Requests(kHealth)) statuses.push_back(request.status);
  EXPECT_THAT(statuses, testing::ElementsAre(503, 503, 0, 200, 200, 200));
  const RecordedRequest first = backend->Requests().at(0);
  EXPECT_EQ(first.path, "/apis/userservice/v1/player");
  // The query is recorded as it was sent, with %26 not yet turned into "&".
  EXPECT_EQ(first.query, "language=a%26b");
  EXPECT_EQ(first.Header("authorization"), token);
}

TEST_F(BackendServer, ADelayedRequestTakesEffectOnReleaseAndAStalledOneNever) {
  backend->Delay("/interest");
  backend->Stall("/consumed");
  auto delayed = InBackground("PUT", "/userservice/v1/player/interest", {{"id", child}, {"interests", {101}}});
  auto stalled = InBackground("POST", "/productservice/v1/videos/consumed",
                              {{"VideoID", 1}, {"ScreenTime", 5}, {"PlayerID", child}});
  // Without this wait the interests could be empty just because the request had not arrived yet.
  ASSERT_TRUE(backend->WaitUntilHeld(2));
  EXPECT_EQ(Call("GET", kHealth).status, 200);
  EXPECT_TRUE(backend->Interests(child).empty());

  // Names one route, so the stalled request stays held and the count goes from 2 to 1.
  backend->Release("/interest");
  EXPECT_EQ(backend->HeldCount(), 1);
  EXPECT_EQ(delayed.get(), 200);
  EXPECT_EQ(backend->Interests(child).size(), 1);

  // With no route given this reaches the stalled request too, which ends without a reply and
  // without adding its 5 seconds.
  backend->Release();
  EXPECT_EQ(stalled.get(), 0);
  EXPECT_EQ(backend->WatchedSeconds(child), 0);
}

TEST_F(BackendServer, ARequestWhoseClientLeftIsNoLongerCountedAsHeld) {
  backend->Stall("*");
  // A bare socket can leave before the reply comes, which a call that waits for its status can't.
  // The blank line completes the request, so that it can be matched and held.
  const int client = Connect("GET /apis/productservice/health HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(backend->WaitUntilHeld());
  close(client);
  // The server notices the closed socket in its own time, so the count is polled up to 1000 times
  // with a pause of 1 ms.
  for (int tries = 0; tries < 1000 && backend->HeldCount() > 0; ++tries) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(backend->HeldCount(), 0);
}

TEST_F(BackendServer, StopsAtOnceDespiteHeldRequestsAndIdleConnections) {
  constexpr int kHeld = 40;
  // Sends nothing, so the server has a connection open on which no request has begun.
  const int idle = Connect("");
  backend->Delay(kHealth);
  std::vector<std::future<int>> requests;
  for (int i = 0; i < kHeld; ++i) requests.push_back(InBackground("GET", kHealth));
  ASSERT_TRUE(backend->WaitUntilHeld(kHeld));

  const auto start = std::chrono::steady_clock::now();
  // Destroys the server with 40 requests held and one connection idle. The time limit fails the
  // test if shutdown waits for any of them to finish by itself.
  backend.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  for (auto& request : requests) EXPECT_EQ(request.get(), 0);
  close(idle);
}

TEST_F(BackendServer, FilesAreServedInRangesAndOnlyFromTheirFolder) {
  const auto fetch = [&](const std::string& range) {
    return Send(backend->Url(), "GET", "/files/videos/splash-portrait.mp4", "", {{"Range", "bytes=" + range}});
  };
  const std::string whole = Send(backend->Url(), "GET", "/files/videos/splash-portrait.mp4").body;
  const size_t size = whole.size();
  ASSERT_EQ(size, std::filesystem::file_size(MediaDir() / "videos/splash-portrait.mp4"));

  // Each case gives the range as sent and the first and last byte expected, both inclusive: "4-11"
  // is 11 - 4 + 1 = 8 bytes. "-10" means the last ten bytes, and an end beyond the file is cut
  // back to size - 1.
  const std::tuple<std::string, size_t, size_t> cases[] = {
      {"4-11", 4, 11}, {"100-", 100, size - 1}, {"-10", size - 10, size - 1}, {"7-99999999999", 7, size - 1}};
  for (const auto& [range, first, last] : cases) {
    const Response piece = fetch(range);
    EXPECT_EQ(piece.status, 206) << range;
    // Compared as a bool, so a failure doesn't print the bytes of the video.
    EXPECT_TRUE(piece.body == whole.substr(first, last - first + 1)) << range;
    EXPECT_EQ(piece.Header("Content-Range"),
              "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
  }
  // The first byte asked for is one past the last, so no part of the range can be served.
  EXPECT_EQ(fetch(std::to_string(size) + "-").status, 416);

  // Steps up plainly, steps up in percent-encoded form, an absolute path after a double slash, and
  // a folder instead of a file.
  for (const char* path :
       {"/files/../content/config.json", "/files/%2e%2e/content/config.json", "/files//etc/passwd", "/files/videos"}) {
    EXPECT_EQ(Send(backend->Url(), "GET", path).status, 404) << path;
  }
}

// The real program, its two output streams joined.
class Program {
 public:
  // The shell prints its own process id and then exec puts the program in its place under the same
  // id. Without exec, a signal would reach the shell and not the program. The arguments are split
  // by the shell, so they can't hold blanks unless quoted.
  explicit Program(const std::string& arguments) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brenzo-local-backend");
    _output = popen(("echo $$; exec '" + program.string() + "' " + arguments + " 2>&1").c_str(), "r");
    // The id is the first line of output and has to be taken off before a test reads the program's
    // own lines.
    _process = std::stoi(ReadLine());
  }

  // Blocks until a line is complete. At the end of the output it gives what it has, which may be
  // empty.
  std::string ReadLine() {
    std::string line;
    for (int next = fgetc(_output); next != EOF && next != '\n'; next = fgetc(_output)) line += static_cast<char>(next);
    return line;
  }

  void Signal(int signal) const { kill(_process, signal); }

  // -1 when a signal ended it.
  int ExitCode() {
    while (fgetc(_output) != EOF) continue;
    // Reading to the end first keeps the program from blocking on a full pipe. This closes the
    // stream, so it has to be the last call on the object.
    const int status = pclose(_output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  FILE* _output;
  int _process;
};

TEST_F(BackendServer, TheProgramSaysWhereItListensAndWhereMailGoesAndStopsCleanly) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const ScratchFolder folder;
    // Port 0 lets the system pick a free port, which is why the address has to be read from the
    // greeting.
    Program program("--port 0 --data-dir " + folder.path.string());
    const std::string greeting = program.ReadLine();
    ASSERT_THAT(greeting, testing::MatchesRegex("Listening on http://127.0.0.1:[0-9]+"));
    const std::string url = Split(greeting, ' ').back();
    Send(url, "POST", "/apis/userservice/v1/register", R"({"email": "a@example.com"})");
    EXPECT_EQ(Send(url, "POST", "/apis/userservice/v1/login/generate_otp", R"({"email": "a@example.com"})").status,
              200);
    // Signalled before the line is read, so a missing line ends in end of output and not in an
    // endless wait.
    program.Signal(signal);
    EXPECT_THAT(program.ReadLine(), HasSubstr(folder.path / "outbox"));
    EXPECT_EQ(program.ExitCode(), 0);
  }
}

TEST_F(BackendServer, TheProgramExplainsWhyItCannotStart) {
  const ScratchFolder folder;
  // The first port is held by the fixture's own backend, 70000 is above the highest port 65535,
  // and no folder can be made below /dev/null because it isn't a folder.
  const std::pair<std::string, std::string> cases[] = {
      {"--port " + std::to_string(backend->Port()), "taken"},
      {"--port 70000", "--port needs a number"},
      {"--port", "--port needs a value"},
      {"--colour", "unknown option"},
      {"--port 0 --data-dir /dev/null/data", "/dev/null/data"},
  };
  for (const auto& [arguments, complaint] : cases) {
    Program program("--data-dir " + folder.path.string() + " " + arguments);
    EXPECT_THAT(program.ReadLine(), HasSubstr(complaint));
    // A program ended by a signal gives -1, so a crash doesn't pass as a refusal to start.
    EXPECT_GT(program.ExitCode(), 0) << arguments;
  }
}

}  // namespace
}  // namespace brenzo::backend
