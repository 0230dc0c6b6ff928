#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "engine/core/Owner.h"

namespace brenzo {

struct Failure;

// The tutorial button's visit to the first subtopic of the course, and the way back to the child's own place.
class SubtopicDetour : private Owner {
 public:
  using OnFailure = std::function<void(const Failure&)>;

  // Whether the backend has the child somewhere else than their own place.
  bool IsAway() const;
  // Takes up a visit that the app's closing, or a reload of the panel, cut short. True when there was one.
  bool ResumeInterruptedVisit();
  // Both end with that subtopic's questions in the cache.
  void Leave(std::function<void()> onArrival, OnFailure onFailure);
  void Return(std::function<void()> onArrival, OnFailure onFailure);

 private:
  struct Place {
    int playerId = 0;
    QString subtopicId;
    int questionsAsked = 0;
  };

  // Ends with that subtopic's questions in the cache, from the first one.
  void MoveTo(const QString& subtopicId, std::function<void()> onArrival, OnFailure onFailure);

  Place _place;
  bool _away = false;
};

}  // namespace brenzo
