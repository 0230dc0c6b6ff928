#include "local-backend/http/Replies.h"

#include <nlohmann/json.hpp>

namespace brenzo::backend {

Reply JsonReply(const Json& body, int status) {
  // A reply may repeat a value of the query, which need not be valid UTF-8.
  return {.status = status, .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply MessageReply(int status, const std::string& message) { return JsonReply({{"Message", message}}, status); }

}  // namespace brenzo::backend
