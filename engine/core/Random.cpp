/*
 * Draws from one generator per run, which the system's generator seeds on first use.
 */
#include "engine/core/Random.h"

#include <QRandomGenerator>

#include "engine/core/PerRun.h"

namespace brenzo::Random {
namespace {

struct Source {
  QRandomGenerator generator{QRandomGenerator::system()->generate()};
};

}  // namespace

// Range(3, 3) gives 3 without drawing, so it doesn't advance a seeded sequence.
int Range(int first, int end) { return end > first ? PerRun<Source>().generator.bounded(first, end) : first; }

double Between(double low, double high) { return low + PerRun<Source>().generator.generateDouble() * (high - low); }

void Seed(std::uint32_t seed) { PerRun<Source>().generator.seed(seed); }

}  // namespace brenzo::Random
