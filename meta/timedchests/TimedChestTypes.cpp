// The timed chest types that designer data names. The tiered table is also read from remote text.

#include "meta/timedchests/ChestOfferGenerator.h"
#include "meta/timedchests/ITieredRewardDefinition.h"
#include "meta/timedchests/TieredRewardDefinition.h"
#include "meta/timedchests/TimedChest.h"
#include "meta/timedchests/TimedChestOfferDefinition.h"

#include "meta/chests/AChest.h"

#include "economy/offers/ABaseOfferGenerator.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

#include <string_view>

namespace quarnis {

namespace {
// The attribute key that carries a type's JSON name; of the types below, only the tiered table
// sets it.
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;
} // namespace

// The first string is the name by which data refers to the type, so changing it would cut off data
// already written with it. A type after the strings is the base.
ENGINE_REGISTER_TYPE(TimedChestOfferDefinition, "Quarnis.TimedChestOfferDefinition", "Quarnis",
                     AVirtualCurrencyOfferDefinition);
ENGINE_REGISTER_TYPE(ChestOfferGenerator, "Quarnis.ChestOfferGenerator", "Quarnis", ABaseOfferGenerator);
ENGINE_REGISTER_TYPE(TimedChest, "Quarnis.TimedChest", "Quarnis", AChest);
// Registered although it is an interface, because the table below names it as its base.
ENGINE_REGISTER_TYPE(ITieredRewardDefinition, "Quarnis.ITieredRewardDefinition", "Quarnis");
// The hooks and the JSON name serve the reading of remote text, which has to use exactly this
// name.
ENGINE_REGISTER_TYPE(TieredRewardDefinition, "Quarnis.TieredRewardDefinition", "Quarnis", ITieredRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<TieredRewardDefinition>::Table)
    .Attribute(kJsonTypeName, "TieredRewDef");

} // namespace quarnis
