#pragma once
// The translator of the item definitions, registered in the global data registry.

#include "equipment/items/ItemDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class ItemDefinitionsTranslator : public ADefinitionsTranslator<ItemDefinition> {
protected:
    std::shared_ptr<ItemDefinition> CreateInvalidatedDefinition(const std::string& saveID) override {
        std::shared_ptr<ItemDefinition> placeholder = engine::Asset::CreateInstance<ItemDefinition>();
        placeholder->Invalidate(saveID);
        return placeholder;
    }
};

} // namespace quarnis
