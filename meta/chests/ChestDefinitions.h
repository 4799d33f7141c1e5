#pragma once
// The translator of the chests, registered in the global data registry: turns a chest's save id back
// into the chest. An unknown id gives a regular chest placeholder.

#include "meta/chests/AChest.h"
#include "meta/chests/Chest.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class ChestDefinitions : public ADefinitionsTranslator<AChest> {
protected:
    std::shared_ptr<AChest> CreateInvalidatedDefinition(const std::string& saveID) override {
        std::shared_ptr<Chest> placeholder = engine::Asset::CreateInstance<Chest>();
        placeholder->Invalidate(saveID);
        return placeholder;
    }
};

} // namespace quarnis
