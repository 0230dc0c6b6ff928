#pragma once

#include <optional>

#include "sdk/core/OrderedMap.h"
#include "sdk/core/records/LocalRecords.h"
#include "sdk/manager/legacy/LegacyCallbacks.h"

namespace brenzo {

struct HttpResponse;

// The account facade's older face. The operations that take an owner run on the facade, and only their callbacks end
// with that owner; the routines are for the caller to start. A refusal of the input is reported at once.
class LegacyUserOperations : public virtual Owner {
 public:
  using LoginHandler = std::function<void(int playerCount)>;

  struct Credentials {
    // A parent who skips the sign-up gets an account whose e-mail and password are the device's id.
    bool skipSignup = false;
    QString email;
    QString password;
    QString deviceId;
    QString language;
  };

  void RegisterNewUser(const Owner* owner, const QString& email, const QString& password, const QString& sdkVersion,
                       const QString& locale, bool termsConfirmed, const QString& language, InfoHandler onInfo,
                       ErrorHandler onError, Action createUserSuccess, const TextMap& deeplinkInfo = {});
  static Routine RegisterUser(QString email, QString password, QString sdkVersion, QString locale, bool termsConfirmed,
                              QString language, InfoHandler onInfo, ErrorHandler onError, Action createUserSuccess,
                              TextMap deeplinkInfo);

  // Gives the stored account an e-mail and a password.
  void SignupUpdate(const Owner* owner, const QString& email, const QString& password, const QString& locale,
                    bool termsConfirmed, InfoHandler onInfo, ErrorHandler onError, Action updateUserSuccess);
  static Routine UpdateUser(QString email, QString password, QString locale, bool termsConfirmed, InfoHandler onInfo,
                            ErrorHandler onError, Action updateUserSuccess);

  void Login(const Owner* owner, const QString& email, const QString& password, const QString& deviceId,
             const QString& language, InfoHandler onInfo, ErrorHandler onError, LoginHandler loginUserSuccess);
  void SkipSignup(const Owner* owner, const QString& deviceId, const QString& language, InfoHandler onInfo,
                  ErrorHandler onError, LoginHandler loginUserSuccess);
  static Routine LoginUser(Credentials credentials, InfoHandler onInfo, ErrorHandler onError,
                           LoginHandler loginUserSuccess);
  static void ProcessLoginResult(const HttpResponse& response, const Credentials& credentials,
                                 const InfoHandler& onInfo, const ErrorHandler& onError,
                                 const LoginHandler& loginUserSuccess);

  static Routine ResetPassword(QString email, InfoHandler onInfo, ErrorHandler onError,
                               TextHandler resetPasswordSuccess);

  static Player AddExistingPlayer(const QString& playerId, const QString& userId, const QString& nickname,
                                  const QString& avatarName, int avatarIndex, const QString& gender,
                                  const QString& grade, const QString& subtopicId, const QString& subject, int level);

  static std::optional<User> GetUser();
  static bool HasUser();
  // There is an account, and it was not made by skipping the sign-up.
  static bool HasSignedUp();
  static void AcceptTerms() {}
};

}  // namespace brenzo
