/*
 * Builds the requests for questions, progress and submitted solutions, and reads replies into
 * records. Every builder here posts, even those that fetch, because the parameters travel in a
 * body. The token goes in through As before Post closes the chain, and the caller sends the
 * resulting HttpRequest.
 */
#include "sdk/network/endpoints/QuestionEndpoints.h"

#include "sdk/network/Endpoint.h"

namespace brenzo {

HttpRequest QuestionEndpoints::GetQuestionFromSubtopic(const BrenzoFetchQuestAPIBody& body, const QString& authToken) {
  return Endpoint("/productservice/v1/question", "l").As(authToken).Post(body);
}

HttpRequest QuestionEndpoints::FetchSubtopicsProgression(const BrenzoSubtopicProgressAPIBody& body,
                                                         const QString& authToken) {
  return Endpoint("/productservice/v1/question/progression", "l").As(authToken).Post(body);
}

HttpRequest QuestionEndpoints::FetchQuestionProgression(const BrenzoSubtopicProgressAPIBody& body,
                                                        const QString& authToken) {
  // Forwards to its neighbour, so both names give the same request for the same body and token,
  // and a change of path there reaches both.
  return FetchSubtopicsProgression(body, authToken);
}

HttpRequest QuestionEndpoints::SubmitSolution(const BrenzoSubmitSolutionAPIBody& body, const QString& authToken) {
  return Endpoint("/productservice/v1/solution", "l").As(authToken).Post(body);
}

HttpRequest QuestionEndpoints::SubmitPreschoolSolution(const BrenzoPreschoolSubmitSolutionAPIBody& body,
                                                       const QString& authToken) {
  // Preschool answers have their own path and body type, so they cannot go through SubmitSolution.
  return Endpoint("/productservice/v1/toddler/solution", "l").As(authToken).Post(body);
}

std::optional<Question40> QuestionEndpoints::CachedQuestions(const QString& reply) {
  return ReadRecord<Question40>(reply, JsonReader::General);
}

std::optional<QuestionProgressionList> QuestionEndpoints::CachedSubtopicProgressionList(const QString& reply) {
  // The progression list is read with JsonReader::Engine, while the question and tracing readers
  // around it use JsonReader::General.
  return ReadRecord<QuestionProgressionList>(reply, JsonReader::Engine);
}

std::optional<std::vector<TracingProgressionObject>> QuestionEndpoints::CachedTracingProgressionList(
    const QString& reply) {
  return ReadRecord<std::vector<TracingProgressionObject>>(reply, JsonReader::General);
}

}  // namespace brenzo
