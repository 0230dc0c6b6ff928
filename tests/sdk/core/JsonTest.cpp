/*
 * Pins down the SDK's own JSON dialect: what its reader forgives, what it rejects, and the exact
 * text its writer gives. Backend requests are compared as text, so blanks and number forms matter.
 */
#include <nlohmann/json.hpp>

#include "sdk/core/Json.h"
#include "tests/support/headless/RuntimeTest.h"

namespace brenzo {
namespace {

using JsonTest = RuntimeTest;

TEST_F(JsonTest, ReadsLeniently) {
  // Stray or missing commas are forgiven, a repeated key keeps its first place but takes the later
  // value, and text after the first value is ignored. An unknown escape such as \q is dropped
  // whole.
  const std::pair<const char*, const char*> cases[] = {
      {"[1,,2,]", "[1,2]"},
      {"[1 2]", "[1,2]"},
      {R"({,"b":1 "a":[true,false,null],"b":"later"})", R"({"b":"later","a":[true,false,null]})"},
      {" 12 and more", "12"},
      {"123456789012", "123456789012"},
      {"-2.5e1", "-25.0"},
      {R"("\u00e9\ud83d\ude00 \/\q\n")", R"("é😀 /\n")"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Json::JsonDecode(text).dump(), expected) << text;
}

TEST_F(JsonTest, MalformedTextGivesNull) {
  for (const char* text : {"", "True", "-", "1e", "[1", R"({"a" 1})", R"({"a":})", "{a:1}", R"("open)", R"("\)",
                           R"("\u12")", R"("\u+123")"}) {
    EXPECT_TRUE(Json::JsonDecode(text).is_null()) << text;
  }
  // Nesting this deep gives null instead of exhausting the stack. It leaves no error position, so
  // null can come with an index of -1.
  EXPECT_TRUE(Json::JsonDecode(QString(100'000, '[') + QString(100'000, ']')).is_null());
  EXPECT_EQ(Json::LastErrorIndex(), -1);
  Json::JsonDecode("tru");
  EXPECT_EQ(Json::LastErrorIndex(), 0);
}

TEST_F(JsonTest, WritesAsciiWithBlanksAfterCommas) {
  const JsonValue table{{"mail", "å\"/\t😀"}, {"n", {1, 0.1F, 0.0001, 1e-5, 1e10F, 1766750080.0, nullptr, true}}};
  EXPECT_EQ(Json::JsonEncode(table),
            R"({"mail":"\u00e5\"/\t\ud83d\ude00", "n":[1, 0.1, 0.0001, 1E-05, 1E+10, 1766750080, null, true]})");
  // 5'000'000'000 doesn't fit in 32 bits, and one such number makes the whole encoding fail,
  // however deep it sits.
  EXPECT_EQ(Json::JsonEncode({{"deep", {1, 5'000'000'000}}}), std::nullopt);
}

TEST_F(JsonTest, TextFormKeepsTheDigitsOfAnId) {
  const JsonValue reply = Json::JsonDecode(R"({"id":123456789, "share":33.333333333})");
  // All nine digits stay, whereas the fraction below is cut to seven significant ones.
  EXPECT_EQ(Json::Text(Json::Member(reply, "id")), "123456789");
  EXPECT_EQ(Json::Text(Json::Member(reply, "share")), "33.33333");
  // Looking into a missing member gives an empty text, so lookups can be chained without a check
  // between them.
  EXPECT_EQ(Json::Text(Json::Member(Json::Member(reply, "absent"), "id")), "");
}

}  // namespace
}  // namespace brenzo
