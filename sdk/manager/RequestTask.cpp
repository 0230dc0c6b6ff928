#include "sdk/manager/RequestTask.h"

#include "engine/network/Http.h"
#include "sdk/core/Redaction.h"
#include "sdk/manager/ReplyDispatch.h"
#include "sdk/manager/SdkCache.h"

namespace brenzo {
namespace {

void Finish(const SdkCall& call, const HttpResponse& response, SdkEntities kind, Tokens tokens) {
  const Failure failure{.text = response.Text(), .status = response.status};
  if (failure.IsBadRequest()) Log::Info("BAD REQUEST  " + WithoutSecrets(failure.text));
  if (!response.Succeeded()) return call.Fail(failure);

  // The body comes first, so that a reply that cannot be read signs nobody in.
  if (!OnSuccessEntities(response.Text(), kind)) {
    Log::Warning("A reply of kind " + QString::number(static_cast<int>(kind)) + " cannot be read");
    return call.Fail(failure);
  }
  if (tokens == Tokens::Capture) CacheHeaderDataResponse(response.headers);
  call.Succeed(response.Text());
}

}  // namespace

SdkCall StartRequestTask(const Owner* owner, const HttpRequest& request, SdkEntities kind, Tokens tokens) {
  const SdkCall call;
  const bool concernsAccount = tokens == Tokens::Capture || request.headers.Get("Authorization");
  const int generation = Cache().accountGeneration;
  Web().Send(request).Then(owner, [=](const HttpResponse& response) {
    Log::Info("Status " + QString::number(response.status) + ' ' + response.error);
    if (concernsAccount && generation != Cache().accountGeneration) return call.Fail({.abandoned = true});
    Finish(call, response, kind, tokens);
  });
  return call;
}

Future<bool> StartHealthTask(const Owner* owner, const HttpRequest& request) {
  const Future<bool> healthy;
  Web().Send(request).Then(owner, [healthy](const HttpResponse& response) {
    Log::Info("Status " + QString::number(response.status));
    Log::Info((response.Succeeded() ? "Health:: Success is   " : "Health:: Error is  ") + response.error);
    healthy.Resolve(response.Succeeded());
  });
  return healthy;
}

}  // namespace brenzo
