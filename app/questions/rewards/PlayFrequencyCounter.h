#pragma once

#include "app/frame/account/SdkGameManager.h"
#include "engine/core/PerRun.h"

namespace brenzo {

// Counts a host's play presses during this run.
class PlayFrequencyCounter {
 public:
  static PlayFrequencyCounter& Instance() { return PerRun<PlayFrequencyCounter>(); }

  // True on every F-th call, where F is the compulsory frequency.
  bool TrackQuestionFrequency() {
    if (++frequencyCount < Account().GameQuestionFrequency()) return false;
    frequencyCount = 0;
    return true;
  }
  bool UserWantsToPlayAgain() { return TrackQuestionFrequency(); }

 private:
  int frequencyCount = 0;
};

}  // namespace brenzo
