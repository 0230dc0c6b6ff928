/*
 * Moves the child to another subtopic through a chain of backend calls, each started by the
 * success of the one before. The steps are built back to front as handlers, and the change is sent
 * last, once they exist. Whichever step ends the chain resolves the one outcome that the caller
 * was given.
 */
#include "app/questions/SubtopicMove.h"

#include "app/frame/account/SdkGameManager.h"
#include "app/frame/account/SendAuthorised.h"

namespace brenzo {

Future<SubtopicMove::Outcome> MoveToSubtopic(const Owner* owner, SubtopicMove move) {
  using Step = SubtopicMove::Step;
  const Future<SubtopicMove::Outcome> outcome;
  const auto failAt = [outcome](Step step) {
    return [outcome, step](const Failure& failure) { outcome.Resolve({.failedStep = step, .failure = failure}); };
  };
  const std::function<void()> arrive = [outcome] {
    // The set is new, or the next series fetches one: either way it begins at its first question.
    Account().ResetQuestionIndex();
    outcome.Resolve({});
  };
  // The same child all the way, even if another is picked meanwhile.
  const int playerId = Sdk().GetCurrentPlayerID();
  const std::function<void()> readBack = [=, accepts = std::move(move.accepts)] {
    SendAuthorised(owner, &BrenzoDLLManager::GetPlayerCurrentSubtopic, QString::number(playerId))
        .OnSuccess(owner,
                   [=] {
                     // Turned down here, the outcome names the read-back step but carries no
                     // failure, as the request itself went through.
                     if (accepts && !accepts()) return outcome.Resolve({.failedStep = Step::ReadBack});
                     // Asked for only after the read-back, because FetchSubtopicQuestions takes
                     // the subtopic id from the cache at the moment it is called.
                     FetchSubtopicQuestions(owner).OnSuccess(owner, arrive).OnFailure(owner, failAt(Step::Questions));
                   })
        .OnFailure(owner, failAt(Step::ReadBack));
  };

  const BrenzoPlayerChangeSubtopicAPIBody body{.id = playerId, .subtopic_id = move.subtopicId};
  // SendAuthorised may call this again with a renewed token. The first call finds sent false and a
  // repeat finds it true, which runs onRepeat. The flag is shared so that copies of the handler
  // agree on it.
  const auto change = [body, onRepeat = std::move(move.onChangeRepeated),
                       sent = std::make_shared<bool>(false)](const QString& token) {
    if (std::exchange(*sent, true) && onRepeat) onRepeat();
    return Sdk().PlayerChangeSubtopic(token, body);
  };
  SendAuthorised(owner, change)
      .OnSuccess(owner, move.fetchQuestions ? readBack : arrive)
      .OnFailure(owner, failAt(Step::Change));
  return outcome;
}

SdkCall FetchSubtopicQuestions(const Owner* owner) {
  const BrenzoFetchQuestAPIBody body{.subtopic_id = Sdk().GetCurrentPlayerSubtopicID()};
  return SendAuthorised(owner, &BrenzoDLLManager::GetQuestFromCurrSubtopic, body);
}

QString StepName(SubtopicMove::Step step) {
  switch (step) {
    case SubtopicMove::Step::Change:
      return "Changing the subtopic";
    case SubtopicMove::Step::ReadBack:
      return "Fetching the subtopic";
    case SubtopicMove::Step::Questions:
      return "Fetching the questions";
  }
  return {};
}

}  // namespace brenzo
