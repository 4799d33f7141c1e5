#include "core/random/SystemRandom.h"

#include <utility>

namespace quarnis::Vanto::Utils::Helpers::Random {

SystemRandom::SystemRandom() : RandomInstance(std::make_shared<platform::runtime::SystemRandom>()) {}
SystemRandom::SystemRandom(std::int32_t seed)
    : RandomInstance(std::make_shared<platform::runtime::SystemRandom>(seed)) {}
SystemRandom::SystemRandom(std::shared_ptr<platform::runtime::SystemRandom> generator)
    : RandomInstance(std::move(generator)) {}

} // namespace quarnis::Vanto::Utils::Helpers::Random
