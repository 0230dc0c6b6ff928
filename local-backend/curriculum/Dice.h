#pragma once

#include <algorithm>
#include <random>
#include <string>

namespace brenzo::backend {

// Random choices that repeat exactly for the same seed.
class Dice {
 public:
  explicit Dice(const std::string& seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    _engine.seed(sequence);
  }

  // Both ends included.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_engine); }

  const auto& Pick(const auto& list) { return list.at(Between(0, static_cast<int>(list.size()) - 1)); }

  void Shuffle(auto& list) { std::ranges::shuffle(list, _engine); }

 private:
  std::mt19937 _engine;
};

}  // namespace brenzo::backend
