/*
 * Each constructor only fills RandomInstance, which all draws go through; a generator passed in
 * must not be null and keeps one stream for all its holders.
 */
#include "core/random/SystemRandom.h"

#include <utility>

namespace quarnis::Vanto::Utils::Helpers::Random {

SystemRandom::SystemRandom() : RandomInstance(std::make_shared<base::runtime::SystemRandom>()) {}
SystemRandom::SystemRandom(std::int32_t seed) : RandomInstance(std::make_shared<base::runtime::SystemRandom>(seed)) {}
SystemRandom::SystemRandom(std::shared_ptr<base::runtime::SystemRandom> generator)
    : RandomInstance(std::move(generator)) {}

} // namespace quarnis::Vanto::Utils::Helpers::Random
