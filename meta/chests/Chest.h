#pragma once
// A regular chest: its contents are one reward definition, rolled on every opening. A remote binding may
// replace that definition.

#include "meta/chests/AChest.h"
#include "meta/chests/ChestRewardInstance.h"

#include "economy/records/IRewardDefinition.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"

#include <memory>

namespace quarnis {

class Chest : public AChest {
public:
    std::shared_ptr<IRewardDefinition> ChestDropDefinition;
    RemoteConfigValueUpdater RemoteDropDefinition;

    // The drop rolled once into a new chest reward instance of this chest.
    std::shared_ptr<ChestRewardInstance> GetChestRewardInstance() override;
    // A reward definition from the binding replaces the drop; anything else keeps it, with a warning.
    void RemoteUpdate() override;

    template <class V>
    void Fields(V& v) {
        AChest::Fields(v);
        v("ChestDropDefinition", ChestDropDefinition);
        v("RemoteDropDefinition", RemoteDropDefinition);
    }
};

} // namespace quarnis
