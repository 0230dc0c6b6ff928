#pragma once

#include <stdexcept>
#include <string>

#include "local-backend/Content.h"
#include "local-backend/Records.h"

namespace brenzo::backend {

inline constexpr int kOk = 200;
inline constexpr int kPartialContent = 206;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kRangeNotSatisfiable = 416;
inline constexpr int kServerError = 500;

// Thrown to end a request with a failure. The app shows the message to the parent.
struct Refusal : std::runtime_error {
  explicit Refusal(const std::string& message, int replyStatus = kBadRequest)
      : std::runtime_error(message), status(replyStatus) {}

  int status;
};

Reply JsonReply(const Json& body, int status = kOk);

// {"Message": message}
Reply MessageReply(int status, const std::string& message);

}  // namespace brenzo::backend
