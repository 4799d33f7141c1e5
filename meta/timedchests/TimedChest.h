#pragma once
// The chest of a timed slot: what it holds is a reward per world tier. A remote binding may replace the
// whole table.

#include "meta/timedchests/ITieredRewardDefinition.h"

#include "meta/chests/AChest.h"
#include "meta/chests/ChestRewardInstance.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"

#include <memory>

namespace quarnis {

class TimedChest : public AChest {
public:
    std::shared_ptr<ITieredRewardDefinition> ChestDropDefinition;
    RemoteConfigValueUpdater RemoteDropDefinition;

    // The table's entry for the empty tier id, rolled; a chest without that entry gives an empty
    // instance of the chest, with a warning.
    std::shared_ptr<ChestRewardInstance> GetChestRewardInstance() override;
    // A table from the binding replaces the drop; anything else keeps it, with a warning.
    void RemoteUpdate() override;

    template <class V>
    void Fields(V& v) {
        AChest::Fields(v);
        v("ChestDropDefinition", ChestDropDefinition);
        v("RemoteDropDefinition", RemoteDropDefinition);
    }
};

} // namespace quarnis
