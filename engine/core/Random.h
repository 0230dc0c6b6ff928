#pragma once

#include <cstdint>

// Chance for games and questions, on the main loop. Not for secrets.
namespace brenzo::Random {

// From `first` up to but not including `end`; `first` when that range is empty.
int Range(int first, int end);
double Between(double low, double high);
// Makes the rest of this run repeatable.
void Seed(std::uint32_t seed);

}  // namespace brenzo::Random
