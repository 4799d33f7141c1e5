/*
 * Looks up the player's stat set in the global data registry and decides percentage chances by
 * rolling whole numbers.
 */
#include "combat/units/PlayerAttributesStatic.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/random/IRandom.h"
#include "core/random/RandomHelper.h"

namespace quarnis {

using Vanto::Utils::Helpers::Random::IRandom;
using Vanto::Utils::Helpers::Random::RandomHelper;

std::shared_ptr<PlayerAttributesStatic> PlayerAttributesStatic::Instance() {
    return GlobalData::Get<PlayerAttributesStatic>();
}

bool PlayerAttributesStatic::RollChance(float chance, IRandom* rng) {
    IRandom& random = rng != nullptr ? *rng : RandomHelper::GlobalRng();
    // Strictly greater: 25 passes on rolls 0 to 24, and 0.5 still passes on 0.
    return chance > static_cast<float>(random.NextInt(0, 100));
}

} // namespace quarnis
