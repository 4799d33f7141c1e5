#pragma once
// What every weighted bag has: its own standard generator, independent of the global one.

#include "base/runtime/SystemRandom.h"

#include <memory>

namespace quarnis::Vanto::Utils::Helpers::Random {

class BaseWeightedRandomBag {
public:
    // Seeded from the engine's generator, so that a run started from one seed draws the same; tests
    // hand in a seeded or scripted generator instead.
    BaseWeightedRandomBag();
    explicit BaseWeightedRandomBag(std::unique_ptr<base::runtime::SystemRandom> random) : Random(std::move(random)) {}

    std::unique_ptr<base::runtime::SystemRandom> Random;
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
