#pragma once
// What every weighted bag has: its own standard generator, independent of the global one.

#include "platform/runtime/SystemRandom.h"

#include <memory>

namespace quarnis::Vanto::Utils::Helpers::Random {

class BaseWeightedRandomBag {
public:
    // Clock-seeded; tests hand in a seeded or scripted generator instead.
    BaseWeightedRandomBag() : Random(std::make_unique<platform::runtime::SystemRandom>()) {}
    explicit BaseWeightedRandomBag(std::unique_ptr<platform::runtime::SystemRandom> random)
        : Random(std::move(random)) {}

    std::unique_ptr<platform::runtime::SystemRandom> Random;
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
