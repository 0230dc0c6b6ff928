#pragma once

#include "app/services/analytics/EventName.h"
#include "engine/core/Owner.h"
#include "sdk/manager/SdkCall.h"

namespace brenzo {

// The steps of the math lab's request chains, all for the current child. Each goes on with `next` when it succeeds.
class MathlabRequests : private Owner {
 public:
  using Next = std::function<void()>;

  // Every failure ends its chain in `onFailure`.
  explicit MathlabRequests(std::function<void(const Failure&)> onFailure) : _onFailure(std::move(onFailure)) {}

  void FetchCurrentSubtopic(Next next);
  // The topic list.
  void FetchMathLabData(Next next);
  // Ends with the list of children, which brings the new subject into the cache.
  void ChangeSubject(const QString& subject, Next next);
  // FetchCurrentSubtopic as a step of a subject change, which is reported.
  void FetchSubtopicOfNewSubject(Next next);
  // Asks for the subtopic at which the topic starts.
  void MathlabTopicChange(const QString& topicKey, Next next);
  // Saves the child's subtopic; the next series begins at its first question. `onRepeat` runs when the request goes
  // out again after a renewal of the token.
  void ChangeSubtopic(const QString& subtopicId, Next next, Next onRepeat = {});

 private:
  SdkCall SendForCurrentSubtopic();
  void Continue(const SdkCall& call, Next next, std::optional<EventName> onRefusal = {});

  std::function<void(const Failure&)> _onFailure;
};

}  // namespace brenzo
