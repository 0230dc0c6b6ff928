/*
 * Sends the math lab's requests and hands control back through callbacks. Continue joins a call to
 * the next step on success and to _onFailure otherwise, so a chain stops at its first failure.
 * ChangeSubject sends its second request from the first one's success callback, and ChangeSubtopic
 * goes through MoveToSubtopic instead of Continue.
 */
#include "app/parents/mathlab/MathlabRequests.h"

#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"
#include "app/questions/SubtopicMove.h"
#include "app/services/analytics/AnalyticsHandler.h"

namespace brenzo {

void MathlabRequests::Continue(const SdkCall& call, Next next, std::optional<EventName> onRefusal) {
  call.OnSuccess(this, std::move(next)).OnFailure(this, [this, onRefusal](const Failure& failure) {
    // Only a bad request counts as a refusal; another failure goes to _onFailure without the
    // event.
    if (onRefusal && failure.IsBadRequest()) Analytics().LogBrenzoEvent(*onRefusal);
    _onFailure(failure);
  });
}

SdkCall MathlabRequests::SendForCurrentSubtopic() {
  return SendAuthorised(this, &BrenzoDLLManager::GetPlayerCurrentSubtopic, QString::number(Sdk().GetCurrentPlayerID()));
}

void MathlabRequests::FetchCurrentSubtopic(Next next) { Continue(SendForCurrentSubtopic(), std::move(next)); }

void MathlabRequests::FetchMathLabData(Next next) {
  const BrenzoMathLabAPIBody body{.language = Sdk().ConvertedCurrLang(),
                                  .grade = Sdk().GetCurrentPlayerGrade(),
                                  .subject = Sdk().GetCurrentPlayerSubject()};
  Continue(SendAuthorised(this, &BrenzoDLLManager::GetMathLabScreenData, body), std::move(next));
}

void MathlabRequests::ChangeSubject(const QString& subject, Next next) {
  const auto onPlayerList = [next] {
    // The event reads the subject from the account, so it is logged after the player list has come
    // back and not right after the change.
    Analytics().LogBrenzoEvent(EventName::MathLab_subjectChangeSuccess,
                               {{"selected_subject", Account().CurrentSubject()}});
    next();
  };
  const BrenzoPlayerChangeSubjectAPIBody body{.id = Sdk().GetCurrentPlayerID(), .subject = subject};
  Continue(SendAuthorised(this, &BrenzoDLLManager::PlayerChangeSubject, body), [this, onPlayerList] {
    Continue(SendAuthorised(this, &BrenzoDLLManager::GetAllPlayersList), onPlayerList,
             EventName::MathLab_subjectChangeFailure);
  });
}

void MathlabRequests::FetchSubtopicOfNewSubject(Next next) {
  const auto onSubtopic = [next] {
    Analytics().LogBrenzoEvent(EventName::MathLab_subtopicChangeSuceess);
    next();
  };
  Continue(SendForCurrentSubtopic(), onSubtopic, EventName::MathLab_subtopicChangeFailure);
}

void MathlabRequests::MathlabTopicChange(const QString& topicKey, Next next) {
  // The subject is fixed to math here, unlike in FetchMathLabData, since only math topics are
  // saved.
  const BrenzoSelectedMathlabTopicAPIBody body{.language = Sdk().ConvertedCurrLang(),
                                               .grade = Sdk().GetCurrentPlayerGrade(),
                                               .subject = Subject::GetStringFromSubjectType(SubjectType::Math),
                                               .operation = topicKey};
  Continue(SendAuthorised(this, &BrenzoDLLManager::ChangeMathlabTopic, body), std::move(next));
}

void MathlabRequests::ChangeSubtopic(const QString& subtopicId, Next next, Next onRepeat) {
  // Questions are not fetched with the move, because MathlabPanel has the question panel loaded
  // anew itself.
  MoveToSubtopic(this, {.subtopicId = subtopicId, .fetchQuestions = false, .onChangeRepeated = std::move(onRepeat)})
      .Then(this, [this, next = std::move(next)](const SubtopicMove::Outcome& outcome) {
        // The failure is dereferenced only when the move has not arrived, and one of the two
        // callbacks runs, not both.
        outcome.Arrived() ? next() : _onFailure(*outcome.failure);
      });
}

}  // namespace brenzo
