/*
 * Draws all numbers from one generator, made on first use, so that Seed restarts the whole
 * sequence.
 */
#include "engine/base/random.h"

#include <random>

namespace waystone {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

// A float holds 24 bits exactly; all 32 could round up to 1.
float Random::Value() { return static_cast<float>(Generator()() >> 8) / (1 << 24); }

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

int Random::Range(int min, int max) {
  if (min == max) return min;
  using Uniform = std::uniform_int_distribution<int>;
  // The distribution includes both ends: 5 down to 2 draws from 3 to 5.
  return (min < max ? Uniform(min, max - 1) : Uniform(max + 1, min))(Generator());
}

}  // namespace waystone
