#include "app/frame/account/SendAuthorised.h"

#include "app/frame/BrenzoSetupController.h"
#include "app/frame/account/SdkGameManager.h"

namespace brenzo {
namespace {

using Send = std::function<SdkCall(const QString&)>;

// `owner` is only used from handlers that end with it.
void Attempt(const Owner* owner, const Send& send, const SdkCall& result, bool isRepeat) {
  const QString token = Account().AccessToken();
  send(token)
      .OnSuccess(owner, [result](const QString& reply) { result.Succeed(reply); })
      .OnFailure(owner, [=](const Failure& failure) {
        if (failure.abandoned) return;
        if (!failure.IsUnauthorised() || isRepeat) return result.Fail(failure);

        const auto repeat = [=](const QString&) { Attempt(owner, send, result, true); };
        // Another request may have had the tokens renewed while this one was under way.
        if (Account().AccessToken() != token) return repeat({});
        Account().RefreshTokenExtenstion(owner->Guard(repeat), [](const QString&) {
          Log::Warning("Restart the game ");
          Frame().ResetScenes();
        });
      });
}

}  // namespace

SdkCall SendAuthorised(const Owner* owner, Send send) {
  const SdkCall result;
  Attempt(owner, send, result, false);
  return result;
}

SdkCall FetchConfiguration(const Owner* owner) {
  return SendAuthorised(owner, [](const QString&) { return Sdk().GetConfiguration(AppSession::GameName()); });
}

}  // namespace brenzo
