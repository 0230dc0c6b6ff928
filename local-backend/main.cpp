/*
 * Turns the command line into Options, runs a LocalBackend with them and waits for SIGINT or
 * SIGTERM. Mistakes in the arguments travel as UsageError up to main, which prints the usage text
 * and exits with 2; other exceptions end in a plain message and EXIT_FAILURE. The backend lives
 * exactly as long as ServeUntilSignalled, so a signal leads to its destructor and a normal exit.
 */
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <stdexcept>

#include "local-backend/LocalBackend.h"

namespace {

using brenzo::backend::LocalBackend;
using brenzo::backend::Options;

constexpr int kDefaultPort = 8080;
constexpr int kHighestPort = 65535;
constexpr int kPasswordIterations = 600'000;
constexpr int kUsageExitCode = 2;

constexpr std::string_view kUsage = R"(Usage: brenzo-local-backend [--port N] [--data-dir DIR]

Serves Brenzo's accounts and sample content on this computer only.

  --port N        the port to listen on; 0 takes any free one (default: 8080)
  --data-dir DIR  where the database and the outbox lie (default: ~/.local/share/brenzo-local-backend)
  --help          show this text
)";

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int ParsePort(const std::string& text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // from_chars stops at the first character that doesn't fit, so "80a" is caught by the check of
  // `end`. An empty text or a number too big for an int sets `error`, and "-1" parses but fails
  // the range check.
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > kHighestPort) {
    throw UsageError("--port needs a number from 0 to 65535, not \"" + text + "\"");
  }
  return port;
}

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the folder would become relative
  // to the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::filesystem::path(data) / "brenzo-local-backend";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share/brenzo-local-backend";
  }
  throw UsageError("there is no home folder, so --data-dir is needed");
}

Options ReadOptions(const std::vector<std::string>& arguments) {
  Options options{
      .port = kDefaultPort,
      .passwordIterations = kPasswordIterations,
      .syncToDisk = true,
      .recordRequests = false,
      .questionSeed = std::random_device()(),
      .onMail = [](const std::filesystem::path& file) { std::cout << "Mail written to " + file.string() << std::endl; },
  };
  // Arguments are read in pairs of flag and value. If a flag is repeated, the last value wins.
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& flag = arguments[i];
    if (flag != "--port" && flag != "--data-dir") throw UsageError("unknown option \"" + flag + "\"");
    // An empty value is refused here because an empty dataDir means "not given" further down.
    if (i + 1 == arguments.size() || arguments[i + 1].empty()) throw UsageError(flag + " needs a value");
    if (flag == "--port") {
      options.port = ParsePort(arguments[i + 1]);
    } else {
      options.dataDir = arguments[i + 1];
    }
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return options;
}

void ServeUntilSignalled(const Options& options) {
  // Blocked before any thread starts, so that only sigwait sees them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const LocalBackend backend(options);
  // endl flushes, so a program reading through a pipe gets the address before this thread blocks.
  std::cout << "Listening on " << backend.Url() << std::endl;
  int received = 0;
  // Returning from here destroys the backend.
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // This comes before any parsing, so --help wins wherever it stands, even beside invalid options.
  if (std::ranges::count(arguments, "--help") > 0) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  try {
    ServeUntilSignalled(ReadOptions(arguments));
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    std::cerr << "brenzo-local-backend: " << error.what() << "\n\n" << kUsage;
    return kUsageExitCode;
  } catch (const std::exception& error) {
    std::cerr << "brenzo-local-backend: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
