/*
 * Answers a request for a file with all of it or with one range of bytes. ServeFile checks the
 * name, has ParseRange turn the header into a span, and loads only that span into memory. A header
 * that ParseRange does not accept is ignored, while an accepted one that selects nothing gets an
 * error status.
 */
#include "local-backend/http/Files.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>

#include "local-backend/http/Replies.h"

namespace brenzo::backend {
namespace {

namespace fs = std::filesystem;

// From `begin` up to but not including `end`.
struct Bytes {
  long long begin;
  long long end;
};

// None when the header is not a single range; the whole file is then a valid answer.
std::optional<Bytes> ParseRange(const std::string& header, long long size) {
  // With at most 18 digits, stoll cannot overflow, nor can the 1 added below.
  static const std::regex kSingleRange(R"(bytes=(\d{0,18})-(\d{0,18}))");
  std::smatch match;
  if (!std::regex_match(header, match, kSingleRange)) return {};
  const bool hasFirst = match.length(1) > 0;
  const bool hasLast = match.length(2) > 0;
  // The header's last byte is included, hence the 1. Of 1000 bytes, 200-299 becomes 200 to 300,
  // and 900-5000 is cut to 900 to 1000.
  if (hasFirst) return Bytes{std::stoll(match[1]), hasLast ? std::min(std::stoll(match[2]) + 1, size) : size};
  // Without a first number it asks for the end of the file: -300 of 1000 bytes is 700 to 1000, and
  // a longer tail starts at 0.
  if (hasLast) return Bytes{std::max(size - std::stoll(match[2]), 0LL), size};
  return {};
}

// An absolute name must be refused because `folder / name` would then drop the folder.
bool StaysInFolder(const fs::path& name) {
  return name.is_relative() && std::ranges::none_of(name, [](const fs::path& part) { return part == ".."; });
}

std::string ContentTypeOf(const fs::path& file) {
  if (file.extension() == ".png") return "image/png";
  if (file.extension() == ".mp4") return "video/mp4";
  return "application/octet-stream";
}

}  // namespace

Reply ServeFile(const fs::path& folder, const std::string& name, const std::string& range) {
  const fs::path file = folder / name;
  std::error_code unreadable;
  if (!StaysInFolder(name) || !fs::is_regular_file(file, unreadable)) {
    return MessageReply(kNotFound, "There is no such file.");
  }

  const auto size = static_cast<long long>(fs::file_size(file));
  const std::string ofSize = "/" + std::to_string(size);
  Reply reply{.headers = {{"Accept-Ranges", "bytes"}}, .contentType = ContentTypeOf(file)};
  Bytes bytes{0, size};
  if (const std::optional<Bytes> wanted = ParseRange(range, size)) {
    bytes = *wanted;
    // True for a start at or past the end, for a reversed range such as 5-2, and for a tail of 0
    // bytes.
    if (bytes.begin >= bytes.end)
      return {.status = kRangeNotSatisfiable, .headers = {{"Content-Range", "bytes *" + ofSize}}};
    reply.status = kPartialContent;
    reply.headers.emplace_back("Content-Range",
                               "bytes " + std::to_string(bytes.begin) + "-" + std::to_string(bytes.end - 1) + ofSize);
  }

  reply.body.resize(bytes.end - bytes.begin);
  std::ifstream stream(file, std::ios::binary);
  // A read that comes up short also fails, so a file that shrinks meanwhile gives an error instead
  // of padded bytes.
  if (!stream.seekg(bytes.begin).read(reply.body.data(), std::ssize(reply.body))) {
    return MessageReply(kServerError, "The file cannot be read.");
  }
  return reply;
}

}  // namespace brenzo::backend
