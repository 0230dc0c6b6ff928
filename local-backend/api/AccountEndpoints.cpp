/*
 * Answers the requests about accounts: registering, logging in, codes and passwords by mail,
 * profile changes and two legacy calls. Handlers read their input through Call, throw a Refusal
 * when it will not do, and otherwise return a Reply. Those that open a session end in SignIn,
 * which issues the tokens. Account values are copies, so a change counts only after Save. The two
 * tables at the end tie each handler to its method, path and access.
 */
#include <algorithm>

#include "local-backend/api/Endpoints.h"

namespace brenzo::backend {
namespace {

constexpr size_t kLongestEmail = 254;
// Compared with the size in bytes, so a letter outside ASCII counts more than once.
constexpr size_t kShortestPassword = 6;
// Sent to the app as text in SendCode's reply.
constexpr char kSecondsBetweenCodes[] = "30";

// The flags differ in form: a verified address is the text "1" or an empty text, while confirmed
// terms are the number 1 or 0.
Json Describe(const Account& account) {
  return {
      {"Id", account.id},
      {"Email", account.email},
      {"Language", account.language},
      {"EmailVerification", account.emailVerified ? "1" : ""},
      {"TermsConfirmed", account.termsConfirmed ? 1 : 0},
      {"OnBoardingCollectionId", account.onboardingCollection},
      {"ChurnCollectionId", ""},
      {"SDKVersion", account.sdkVersion},
      {"CreateDate", FormatTime(account.created)},
      {"Locale", account.locale},
      {"IsEmailUnsubscribed", false},
      {"EmailAccessCode", ""},
  };
}

// The account goes into the body and the three new tokens into the headers. Earlier tokens are not
// revoked here; a caller that wants them gone must do so first, as ChangePassword does.
Reply SignIn(Call& call, const Account& account) {
  Tokens& tokens = call.services.tokens;
  Reply reply = JsonReply(Describe(account));
  reply.headers = {{"Auth_token", tokens.Issue(TokenKind::Access, account.id)},
                   {"Refresh_token", tokens.Issue(TokenKind::Refresh, account.id)},
                   {"Passkey", tokens.Issue(TokenKind::PassKey, account.id)}};
  return reply;
}

// A rough check of form. "a@b" passes, as its "@" is at 1 and something follows it; "@b" and "a@"
// fail. Spaces and control characters are refused, while bytes above 127 pass because the
// comparison is unsigned.
bool LooksLikeEmail(const std::string& email) {
  const size_t at = email.find('@');
  return at != std::string::npos && at > 0 && at + 1 < email.size() && email.size() <= kLongestEmail &&
         std::ranges::none_of(email, [](unsigned char character) { return character <= ' '; });
}

// The body's address, which no account but `ownerId` may have.
std::string FreeEmail(Call& call, int ownerId = 0) {
  const std::string email = call.Text("email");
  if (!LooksLikeEmail(email)) throw Refusal("Please enter a valid email address.");
  const std::optional<Account> holder = call.services.accounts.FindByEmail(email);
  // An owner who keeps the same address is found as its holder, which is no conflict. Callers that
  // create an account leave ownerId at 0.
  if (holder && holder->id != ownerId) throw Refusal("This email address already has an account. Please log in.");
  return email;
}

std::string NewPassword(Call& call, const std::string& member) {
  const std::string password = call.Text(member);
  if (password.size() < kShortestPassword) throw Refusal("The password needs at least 6 characters.");
  return password;
}

// Refuses an unknown address, so callers always get an account.
Account AccountOfEmail(Call& call) {
  const std::optional<Account> account = call.services.accounts.FindByEmail(call.Text("email"));
  if (!account) throw Refusal("We can't find an account with this email address.");
  return *account;
}

// A pass key and a mailed temporary password both stand in for the password, which an account need not have.
bool Unlocks(Call& call, const Account& account, const std::string& secret) {
  const Tokens& tokens = call.services.tokens;
  // Owner gives an empty optional for a secret it does not know, and that never equals an id. The
  // password comes last, so its costly hash is needed only when neither token matches.
  return tokens.Owner(TokenKind::PassKey, secret) == account.id ||
         tokens.Owner(TokenKind::TemporaryPassword, secret) == account.id ||
         call.services.accounts.HasPassword(account.id, secret);
}

// Opens a session without setting a password. The address is checked while the argument for Add is
// built, so a refusal leaves no account behind.
Reply Register(Call& call) {
  return SignIn(call, call.services.accounts.Add({
                          .email = FreeEmail(call),
                          .language = kLanguage,
                          .locale = call.Text("locale", ""),
                          .sdkVersion = call.Text("sdk_version", ""),
                          .onboardingCollection = call.Text("onboarding_collection_id", ""),
                          .termsConfirmed = call.Number("terms_confirmed", 0) == 1,
                      }));
}

Reply LogIn(Call& call) {
  const std::string password = call.Text("password");
  const std::optional<Account> account = call.services.accounts.FindByEmail(call.Text("email"));
  // An unknown address and a wrong secret get the same message.
  if (!account || !Unlocks(call, *account, password)) throw Refusal("The email address or the password is wrong.");
  return SignIn(call, *account);
}

// The code travels only in the mail; the reply just says that it was sent.
Reply SendCode(Call& call) {
  const Account account = AccountOfEmail(call);
  call.services.outbox.Send({.to = account.email,
                             .subject = "Your Brenzo log-in code",
                             .code = call.services.tokens.IssueCode(account.id),
                             .body = "Type this code into the app to log in. It works once, for 10 minutes.\n"});
  return JsonReply({{"Message", "We have sent you a code."}, {"OTPRequestTimeLimit", kSecondsBetweenCodes}});
}

Reply VerifyCode(Call& call) {
  Account account = AccountOfEmail(call);
  if (!call.services.tokens.RedeemCode(account.id, call.Text("otp"))) {
    throw Refusal("This code is wrong or has expired.");
  }
  // Whoever has the code has read the mail sent to this address, which proves the address as well
  // as logging the user in.
  account.emailVerified = true;
  call.services.accounts.Save(account);
  return SignIn(call, account);
}

Reply Refresh(Call& call) {
  const std::optional<int> id = call.services.tokens.Owner(TokenKind::Refresh, call.Header("refresh_token"));
  // Answers with kUnauthorized instead of the default status of a Refusal. Past this point,
  // value() relies on the token's owner still having an account.
  if (!id) throw Refusal("Please log in again.", kUnauthorized);
  return SignIn(call, call.services.accounts.Find(*id).value());
}

// Anyone may ask, so the real password keeps working.
Reply ResetPassword(Call& call) {
  const Account account = AccountOfEmail(call);
  // Only a token is issued and the stored password is not touched. Unlocks accepts the token both
  // at log-in and as the old password in ChangePassword.
  call.services.outbox.Send(
      {.to = account.email,
       .subject = "Your temporary Brenzo password",
       .code = call.services.tokens.Issue(TokenKind::TemporaryPassword, account.id),
       .body = "For the next hour this code works as your password. Log in with it, then choose a new password\n"
               "in the parents' area, giving the code as your current one.\n"});
  return MessageReply(kOk, "We have sent you an email with a temporary password.");
}

Reply ChangePassword(Call& call) {
  const Account account = call.SignedInAccount();
  const std::string password = NewPassword(call, "newPassword");
  if (!Unlocks(call, account, call.Text("oldPassword"))) throw Refusal("The current password is wrong.");
  call.services.accounts.SetPassword(account.id, password);
  // Must come before SignIn: the other way round, the reply would carry tokens that have just been
  // revoked. Sessions opened with the old tokens end here too.
  call.services.tokens.RevokeAll(account.id);
  return SignIn(call, account);
}

Reply Profile(Call& call) { return JsonReply(Describe(call.SignedInAccount())); }

// Stores the language as given, without comparing it with a list.
Reply ChangeLanguage(Call& call) {
  Account account = call.SignedInAccount();
  account.language = call.Text("language");
  call.services.accounts.Save(account);
  return JsonReply(Describe(account));
}

// There is no advertising to account for here, so the report is checked and forgotten.
Reply TakeAttribution(Call& call) {
  call.Text("FlowType");
  return MessageReply(kOk, "Received.");
}

// Unlike Register, this sets a password and returns only the id, without tokens. The password is
// checked before Add, so one that is too short does not leave an account without a password.
Reply CreateLegacyUser(Call& call) {
  const std::string password = NewPassword(call, "password");
  const Account account = call.services.accounts.Add({
      .email = FreeEmail(call),
      .language = kLanguage,
      .locale = call.Text("locale", ""),
      .sdkVersion = call.Text("SDKVersion", ""),
      .termsConfirmed = call.Number("termsConfirmed", 0) == 1,
  });
  call.services.accounts.SetPassword(account.id, password);
  return JsonReply({{"id", account.id}});
}

// The request carries no token, so only a guest account can be claimed; any other needs its own password.
Reply UpdateLegacyUser(Call& call) {
  Accounts& accounts = call.services.accounts;
  const std::string password = NewPassword(call, "password");
  std::optional<Account> account = accounts.Find(call.NumberInText("id"));
  // For an account that is no guest, the same member is both the proof and the new password, so
  // this call cannot change its password.
  if (!account || !(account->guest || accounts.HasPassword(account->id, password))) {
    throw Refusal("This account can't be changed from here. Please log in.");
  }
  const std::string email = FreeEmail(call, account->id);
  // Must run before the address is overwritten, as it compares the new one with the old. A
  // verified account that keeps its address stays verified; one that moves to another has to
  // verify again.
  account->emailVerified = account->emailVerified && email == account->email;
  account->email = email;
  account->locale = call.Text("locale", account->locale);
  account->termsConfirmed = call.Number("termsConfirmed", 0) == 1;
  // Ends the free claim: from now on the check above asks for the password that is set below.
  account->guest = false;
  accounts.Save(*account);
  accounts.SetPassword(account->id, password);
  return JsonReply({{"id", account->id}});
}

}  // namespace

// The handlers marked SignedIn are the ones that call SignedInAccount. The others find their
// account through the body or the refresh token, or need none.
std::vector<Endpoint> AccountEndpoints() {
  return {
      {"POST", "/userservice/v1/register", Access::Anyone, Register},
      {"POST", "/userservice/v1/login", Access::Anyone, LogIn},
      {"POST", "/userservice/v1/login/generate_otp", Access::Anyone, SendCode},
      {"POST", "/userservice/v1/login/verify_otp", Access::Anyone, VerifyCode},
      {"GET", "/userservice/v1/refresh/token", Access::Anyone, Refresh},
      {"PUT", "/userservice/v1/password/reset", Access::Anyone, ResetPassword},
      {"PUT", "/userservice/v1/password/change", Access::SignedIn, ChangePassword},
      {"GET", "/userservice/v1/user", Access::SignedIn, Profile},
      {"PUT", "/userservice/v1/user/language", Access::SignedIn, ChangeLanguage},
      {"POST", "/userservice/v1/attribution", Access::Anyone, TakeAttribution},
  };
}

// Both are open to anyone, so UpdateLegacyUser itself decides who may change an account.
std::vector<Endpoint> LegacyEndpoints() {
  return {
      {"POST", "/user/create", Access::Anyone, CreateLegacyUser},
      {"POST", "/user/updateuser", Access::Anyone, UpdateLegacyUser},
  };
}

}  // namespace brenzo::backend
