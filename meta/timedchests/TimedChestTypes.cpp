// The timed chest types that designer data names.

#include "meta/timedchests/ChestOfferGenerator.h"
#include "meta/timedchests/TimedChestOfferDefinition.h"

#include "economy/offers/ABaseOfferGenerator.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TimedChestOfferDefinition, "Quarnis.TimedChestOfferDefinition", "Quarnis",
                     AVirtualCurrencyOfferDefinition);
ENGINE_REGISTER_TYPE(ChestOfferGenerator, "Quarnis.ChestOfferGenerator", "Quarnis", ABaseOfferGenerator);

} // namespace quarnis
