#include "sdk/storage/AppsGroupRecord.h"

#include <nlohmann/json.hpp>

#include "sdk/core/Json.h"

namespace brenzo {
namespace {

using Body = BrenzoAndroidAppsGroupBody;

constexpr std::pair<const char*, QString Body::*> kTextMembers[] = {
    {"email", &Body::email},         {"password", &Body::password}, {"refreshToken", &Body::refreshToken},
    {"authToken", &Body::authToken}, {"gameName", &Body::gameName}, {"lastTimeUpdated", &Body::lastTimeUpdated},
};
constexpr char kSignOut[] = "signout";

// Not the SDK's own reader, which would round other apps' numbers to single precision.
std::optional<JsonValue> ParseObject(const QString& text) {
  constexpr int kDeepestNesting = 64;
  const auto isShallow = [](int depth, JsonValue::parse_event_t, JsonValue&) { return depth <= kDeepestNesting; };
  JsonValue value = JsonValue::parse(text.toStdString(), isShallow, /*allow_exceptions=*/false);
  if (!value.is_object()) return std::nullopt;
  return std::make_optional<JsonValue>(std::move(value));
}

}  // namespace

std::optional<Body> Body::FromJson(const QString& text) {
  const auto object = ParseObject(text);
  if (!object) return std::nullopt;
  Body body;
  for (const auto& [name, member] : kTextMembers) body.*member = Json::Text(Json::Member(*object, name));
  body.signout = Json::Member(*object, kSignOut) == true;
  return body;
}

QString Body::ToJson(const QString& earlierText) const {
  JsonValue object;
  for (const auto& [name, member] : kTextMembers) object[name] = (this->*member).toStdString();
  object[kSignOut] = signout;
  if (auto earlier = ParseObject(earlierText)) {
    for (auto& [name, value] : earlier->items()) {
      if (signout) value.clear();
      if (!object.contains(name)) object[name] = value;
    }
  }
  return QString::fromStdString(object.dump());
}

}  // namespace brenzo
