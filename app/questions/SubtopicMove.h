#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "engine/core/Future.h"
#include "sdk/manager/SdkCall.h"

namespace brenzo {

// A move of the current child to another subtopic on the backend. Its steps, in this order: the change, a read-back
// of the subtopic that the backend now reports, that subtopic's questions, and the question index back to the start.
// Each step goes through SendAuthorised: a 401 is renewed and sent once more, and a failed renewal resets the app.
struct SubtopicMove {
  enum class Step { Change, ReadBack, Questions };

  struct Outcome {
    // Empty once the child has arrived.
    std::optional<Step> failedStep;
    // Empty when the request succeeded, and also when `accepts` turned down the subtopic read back.
    std::optional<Failure> failure;

    bool Arrived() const { return !failedStep; }
    // Whether the backend has the child at the new subtopic, whatever failed after the change.
    bool Changed() const { return failedStep != Step::Change; }
  };

  QString subtopicId;
  // Off for a choice that the next series takes up: the move then ends with the change.
  bool fetchQuestions = true;
  // Whether the subtopic read back will do. When it won't, its questions are not fetched.
  std::function<bool()> accepts;
  // Runs when the change is sent again after a renewal of the tokens.
  std::function<void()> onChangeRepeated;
};

// Nothing is reported once the owner has ended.
Future<SubtopicMove::Outcome> MoveToSubtopic(const Owner* owner, SubtopicMove move);

// The questions step on its own: the set of the cached current subtopic.
SdkCall FetchSubtopicQuestions(const Owner* owner);

// For a log line: "Fetching the questions".
QString StepName(SubtopicMove::Step step);

}  // namespace brenzo
