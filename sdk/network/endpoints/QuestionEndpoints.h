#pragma once

#include <optional>

#include "engine/network/HttpMessages.h"
#include "sdk/core/records/ProductBodies.h"
#include "sdk/core/records/ProgressionRecords.h"
#include "sdk/core/records/QuestionSetRecords.h"

namespace brenzo {

// The requests for questions and progress, and the readers of their replies.
struct QuestionEndpoints {
  static HttpRequest GetQuestionFromSubtopic(const BrenzoFetchQuestAPIBody& body, const QString& authToken);
  static HttpRequest FetchSubtopicsProgression(const BrenzoSubtopicProgressAPIBody& body, const QString& authToken);
  static HttpRequest FetchQuestionProgression(const BrenzoSubtopicProgressAPIBody& body, const QString& authToken);
  static HttpRequest SubmitSolution(const BrenzoSubmitSolutionAPIBody& body, const QString& authToken);
  static HttpRequest SubmitPreschoolSolution(const BrenzoPreschoolSubmitSolutionAPIBody& body,
                                             const QString& authToken);

  // Each reader gives nothing for a reply that is not of its shape.
  static std::optional<Question40> CachedQuestions(const QString& reply);
  static std::optional<QuestionProgressionList> CachedSubtopicProgressionList(const QString& reply);
  static std::optional<std::vector<TracingProgressionObject>> CachedTracingProgressionList(const QString& reply);
};

}  // namespace brenzo
