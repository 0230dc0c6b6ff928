/*
 * Tests the accounts of the local backend through its HTTP interface: registering, logging in,
 * refreshing tokens, mailed codes, password resets and the legacy path. The tests start from a
 * seeded family, and the token member decides whose session a call belongs to, so assigning it
 * switches accounts or renews the session. Expiry is tested by moving the backend's clock, and
 * mailed codes are read from its outbox. The last test closes the backend and opens a new one on
 * the same folder to see what was kept.
 */
#include <fstream>

#include "tests/local-backend/BackendTest.h"

namespace brenzo::backend {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class BackendAccounts : public BackendTest {
 protected:
  // The newest mail is at the back of the outbox, so this returns the code just requested even
  // when earlier ones were sent.
  std::string MailedCode() {
    Ok("POST", "/userservice/v1/login/generate_otp", {{"email", kEmail}});
    return backend->Outbox().back().code;
  }

  int Verify(const std::string& code) {
    return Call("POST", "/userservice/v1/login/verify_otp", {{"email", kEmail}, {"otp", code}}).status;
  }

  Response Legacy(const std::string& action, const Json& body) {
    return Send(backend->Url(), "POST", "/v1.8/test/user/" + action, body.dump());
  }
};

TEST_F(BackendAccounts, ARegisteredAccountHasThreeWorkingSecretsAndNoPassword) {
  const Response registered = Call("POST", "/userservice/v1/register", {{"email", "new@example.com"}});
  ASSERT_EQ(registered.status, 200);
  // From here on, calls are made as the new account instead of the seeded family.
  token = registered.Header("Auth_token");
  EXPECT_EQ(Ok("GET", "/userservice/v1/user"), registered.json());
  EXPECT_EQ(Refresh(registered.Header("Refresh_token")).status, 200);
  EXPECT_EQ(LogIn(registered.Header("Passkey"), "new@example.com").status, 200);

  EXPECT_EQ(LogIn("", "new@example.com").status, 400);
  EXPECT_EQ(LogIn(registered.Header("Passkey")).status, 400) << "the pass key of another account";
  EXPECT_EQ(Refresh(token).status, 401) << "the wrong kind of token";
  EXPECT_EQ(Call("GET", "/userservice/v1/player").status, 400) << "no children yet";
  // The same address in other letter case counts as taken.
  EXPECT_EQ(Call("POST", "/userservice/v1/register", {{"email", "NEW@example.com"}}).status, 400);
}

// The steps add up. After 2 hours the access token is out but the refresh token works; 100 days
// later that is out too and the pass key works; after 300 more the pass key is refused and the
// password remains.
TEST_F(BackendAccounts, TokensExpireOneAfterTheOther) {
  backend->AdvanceClock(2h);
  EXPECT_EQ(Call("GET", "/userservice/v1/user").status, 401);
  token = Refresh(family.refreshToken).Header("Auth_token");
  EXPECT_EQ(Call("GET", "/userservice/v1/user").status, 200);

  backend->AdvanceClock(std::chrono::days(100));
  EXPECT_EQ(Refresh(family.refreshToken).status, 401);
  EXPECT_EQ(LogIn(family.passKey).status, 200);

  backend->AdvanceClock(std::chrono::days(300));
  EXPECT_EQ(LogIn(family.passKey).status, 400);
  EXPECT_EQ(LogIn(kPassword).status, 200);
}

TEST_F(BackendAccounts, ATestCanExpireEachKindOfToken) {
  backend->ExpireAccessTokens();
  EXPECT_EQ(Call("GET", "/userservice/v1/user").status, 401);
  EXPECT_EQ(Refresh(family.refreshToken).status, 200);
  backend->ExpireRefreshTokens();
  EXPECT_EQ(Refresh(family.refreshToken).status, 401);
  EXPECT_EQ(LogIn(family.passKey).status, 200);
  backend->ExpirePassKeys();
  EXPECT_EQ(LogIn(family.passKey).status, 400);
}

TEST_F(BackendAccounts, ACodeWorksOnceBrieflyAndCannotBeGuessed) {
  std::string code = MailedCode();
  EXPECT_EQ(backend->Outbox().back().to, kEmail);
  // A single miss does not spoil the code, which still works on the next line. Five misses, as
  // tried at the end, do.
  EXPECT_EQ(Verify("wrong"), 400);
  EXPECT_EQ(Verify(code), 200);
  EXPECT_EQ(Verify(code), 400);

  code = MailedCode();
  backend->AdvanceClock(11min);
  EXPECT_EQ(Verify(code), 400);

  code = MailedCode();
  for (int guess = 0; guess < 5; ++guess) Verify("wrong");
  EXPECT_EQ(Verify(code), 400);
}

TEST_F(BackendAccounts, AResetLeadsToANewPasswordWhichEndsEveryOlderSecret) {
  Ok("PUT", "/userservice/v1/password/reset", {{"email", kEmail}});
  const std::string temporary = backend->Outbox().at(0).code;
  EXPECT_EQ(LogIn(kPassword).status, 200) << "a stranger's request must not lock the family out";
  EXPECT_EQ(LogIn(temporary).status, 200);

  const auto change = [&](const std::string& old) {
    // The temporary password is accepted as the old one, which is how a family that forgot its
    // password sets a new one.
    return Call("PUT", "/userservice/v1/password/change", {{"newPassword", "brand new"}, {"oldPassword", old}});
  };
  EXPECT_EQ(change("not it").status, 400);
  const Response changed = change(temporary);
  // The change ends the former password, the temporary one and the pass key together. The access
  // and refresh tokens from before it fail below as well, and the response brings a fresh refresh
  // token.
  for (const std::string& old : {std::string(kPassword), temporary, family.passKey}) EXPECT_EQ(LogIn(old).status, 400);
  EXPECT_EQ(Call("GET", "/userservice/v1/user").status, 401);
  EXPECT_EQ(Refresh(family.refreshToken).status, 401);
  EXPECT_EQ(Refresh(changed.Header("Refresh_token")).status, 200);
  EXPECT_EQ(LogIn("brand new").status, 200);
}

TEST_F(BackendAccounts, TheLegacyPathSharesTheAccountsButCannotTakeOneOver) {
  const Json created = Legacy("create", {{"email", "old@example.com"}, {"password", "123456"}}).json();
  EXPECT_EQ(LogIn("123456", "old@example.com").json().at("Id"), created.at("id"));
  EXPECT_TRUE(Legacy("create", {{"email", kEmail}, {"password", "123456"}}).json().contains("message"));

  // A claim names an account by its id and gives it an address and a password. It must work for
  // guests alone, or knowing an id would be enough to take over a family.
  const auto claim = [&](int id, const std::string& password) {
    return Legacy("updateuser", {{"id", std::to_string(id)}, {"email", "me@example.com"}, {"password", password}})
        .status;
  };
  EXPECT_EQ(claim(family.userId, "stolen"), 400);
  const int guest = backend->SeedFamily({.email = "device-1", .guest = true}).userId;
  EXPECT_EQ(claim(guest, "chosen"), 200);
  // The first claim turned the guest into a full account, so the same id is refused now. The
  // log-in below shows that the chosen password still holds and the id is unchanged.
  EXPECT_EQ(claim(guest, "stolen"), 400);
  EXPECT_EQ(LogIn("chosen", "me@example.com").json().at("Id"), guest);
}

TEST_F(BackendAccounts, EverythingSurvivesARestartAndNoSecretIsStored) {
  const ScratchFolder folder;
  Start({.dataDir = folder.path});
  const std::string id = std::to_string(child);
  Ok("PUT", "/userservice/v1/player/subtopic", {{"id", child}, {"subtopic_id", "grade-1-coins"}});
  Ok("PUT", "/userservice/v1/player/interest", {{"id", child}, {"interests", {101, 103}}});
  Ok("POST", "/productservice/v1/videos/consumed", {{"VideoID", 1}, {"ScreenTime", 12}, {"PlayerID", child}});
  Ok("POST", "/productservice/v1/toddler/solution", {{"player_id", id}, {"sub_subject", "ABC"}, {"character", "B"}});
  const Json players = Ok("GET", "/userservice/v1/player");

  // Destroying the backend first lets it close its database before the file is read and opened
  // again.
  backend.reset();
  std::ifstream file(folder.path / "backend.sqlite", std::ios::binary);
  const std::string stored(std::istreambuf_iterator<char>(file), {});
  // Finding the address proves that the file was read and holds plain text, without which the
  // missing secrets below would prove nothing.
  EXPECT_THAT(stored, HasSubstr(kEmail));
  for (const std::string& secret : {std::string(kPassword), token, family.refreshToken, family.passKey}) {
    EXPECT_THAT(stored, Not(HasSubstr(secret)));
  }

  backend = std::make_unique<LocalBackend>(Options{.dataDir = folder.path, .passwordIterations = 20});
  EXPECT_EQ(LogIn(kPassword).status, 200);
  // Compared with the answer taken before the restart, so any field of a player that was lost or
  // changed shows up.
  EXPECT_EQ(Ok("GET", "/userservice/v1/player"), players);
  EXPECT_EQ(Ok("GET", "/userservice/v1/player/subtopic?playerId=" + id).at("Subtopic"), "grade-1-coins");
  EXPECT_EQ(Ok("GET", "/productservice/v1/statistics?playerId=" + id)["subjectStat"][2]["amount"], 1);
  EXPECT_EQ(backend->WatchedSeconds(child), 12);
  EXPECT_THAT(backend->Interests(child), testing::ElementsAre(101, 103));
}

}  // namespace
}  // namespace brenzo::backend
