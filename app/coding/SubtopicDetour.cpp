/*
 * Moves the child to the first coding subtopic and back, and remembers the place they left. Leave
 * notes that place in memory, and its subtopic in the preferences, before it moves; Return clears
 * the mark and the key on arrival. If the app closes in between, ResumeInterruptedVisit rebuilds
 * the place from the preferences.
 */
#include "app/coding/SubtopicDetour.h"

#include "app/questions/SubtopicMove.h"
#include "app/services/BrenzoPlayerPrefs.h"
#include "sdk/manager/BrenzoDLLManager.h"
#include "sdk/manager/SdkCache.h"
#include "sdk/manager/facades/QuestionInterface.h"

namespace brenzo {
namespace {

QString PlaceKey() { return "brenzo_SubtopicBeforeTutorial" + QString::number(Sdk().GetCurrentPlayerID()); }

}  // namespace

// A visit belongs to the child who made it: after a change of player this is false, though _away
// is still set.
bool SubtopicDetour::IsAway() const { return _away && _place.playerId == Sdk().GetCurrentPlayerID(); }

bool SubtopicDetour::ResumeInterruptedVisit() {
  const QString kept = BrenzoPlayerPrefs::GetStringPrefs(PlaceKey());
  if (IsAway() || kept.isEmpty()) return false;
  // The visit never began, or a parent has chosen another subtopic since.
  if (Sdk().GetCurrentPlayerSubtopicID() != Sdk().FirstProgSubtopic()) {
    BrenzoPlayerPrefs::DeleteKey(PlaceKey());
    return false;
  }
  // The asked count is not stored, so it is 0 here and Return passes over no puzzles.
  _place = {Sdk().GetCurrentPlayerID(), kept};
  _away = true;
  return true;
}

void SubtopicDetour::Leave(std::function<void()> onArrival, OnFailure onFailure) {
  // A second Leave during a visit must not replace the child's own place with the tutorial's
  // subtopic.
  if (!IsAway()) _place = {Sdk().GetCurrentPlayerID(), Sdk().GetCurrentPlayerSubtopicID(), Cache().noOfAskedQuest};
  BrenzoPlayerPrefs::SavePrefs(PlaceKey(), _place.subtopicId);
  MoveTo(Sdk().FirstProgSubtopic(), std::move(onArrival), std::move(onFailure));
}

void SubtopicDetour::Return(std::function<void()> onArrival, OnFailure onFailure) {
  const auto resume = [this, onArrival = std::move(onArrival)] {
    _away = false;
    BrenzoPlayerPrefs::DeleteKey(PlaceKey());
    // The set has been fetched anew, so pass over the puzzles that the child has had.
    for (int asked = 0; asked < _place.questionsAsked; ++asked) QuestionInterface::AskQuestion();
    onArrival();
  };
  MoveTo(_place.subtopicId, resume, std::move(onFailure));
}

void SubtopicDetour::MoveTo(const QString& subtopicId, std::function<void()> onArrival, OnFailure onFailure) {
  EndAll();
  MoveToSubtopic(this, {.subtopicId = subtopicId})
      .Then(this, [this, onArrival = std::move(onArrival),
                   onFailure = std::move(onFailure)](const SubtopicMove::Outcome& outcome) {
        // Set before the callbacks, because Return's resume clears it again. A move that changed
        // the subtopic but failed afterwards still counts as away.
        if (outcome.Changed()) _away = true;
        outcome.Arrived() ? onArrival() : onFailure(*outcome.failure);
      });
}

}  // namespace brenzo
