#pragma once
// The global generator wherever a caller passes none.

#include "core/random/IRandom.h"
#include "core/random/RandomHelper.h"

namespace quarnis::Vanto::Utils::Helpers::Random {

struct RandomExtensionMethods {
    static IRandom& GlobalRNGIfNull(IRandom* random) { return random != nullptr ? *random : RandomHelper::GlobalRng(); }
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
