#pragma once
// What a slot opens its chest window with: the slot and the record of its chest.

#include "meta/records/TimedChestReward.h"

#include <memory>

namespace quarnis {

class ChestSlotController;

struct TimedChestContext {
    ChestSlotController* Controller = nullptr;
    std::shared_ptr<TimedChestReward> OfferDefinition;
};

} // namespace quarnis
