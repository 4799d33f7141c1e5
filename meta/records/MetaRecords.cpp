// The meta game's records registered with the catalogue, so that saves can name them; in the data
// library, linked whole, so every program that links a record links its registration.
#include "meta/records/ISpecialOfferRewardPack.h"
#include "meta/records/TimedChestReward.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"

namespace quarnis {

PLATFORM_REGISTER_JSON_TYPE(TimedChestReward, "Quarnis.TimedChestReward", "Quarnis", ISpecialOfferRewardPack)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "TimedChestRew");

} // namespace quarnis
