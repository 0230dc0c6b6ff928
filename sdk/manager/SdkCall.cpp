#include "sdk/manager/SdkCall.h"

#include "sdk/core/RecordJson.h"

namespace brenzo {
namespace {

struct Refusal {
  QString Message;

  BRENZO_FIELDS(Message)
};

}  // namespace

QString Failure::Message() const { return ReadRecord<Refusal>(text, JsonReader::General).value_or(Refusal()).Message; }

SdkCall SdkCall::OnSuccess(const Owner* owner, std::function<void(const QString&)> handler) const {
  _outcome.Then(owner, [handler = std::move(handler)](const Outcome& outcome) {
    if (!outcome.failure && handler) handler(outcome.reply);
  });
  return *this;
}

SdkCall SdkCall::OnSuccess(const Owner* owner, std::function<void()> handler) const {
  return OnSuccess(owner, [handler = std::move(handler)](const QString&) {
    if (handler) handler();
  });
}

SdkCall SdkCall::OnFailure(const Owner* owner, std::function<void(const Failure&)> handler) const {
  _outcome.Then(owner, [handler = std::move(handler)](const Outcome& outcome) {
    if (outcome.failure && handler) handler(*outcome.failure);
  });
  return *this;
}

void SdkCall::Succeed(const QString& reply) const { _outcome.Resolve({.reply = reply}); }

void SdkCall::Fail(const Failure& failure) const { _outcome.Resolve({.failure = failure}); }

}  // namespace brenzo
