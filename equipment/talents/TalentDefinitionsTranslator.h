#pragma once
// The translator of the talent definitions, registered in the global data registry: saved data refers
// to talents through it.

#include "equipment/talents/TalentDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class TalentDefinitionsTranslator : public ADefinitionsTranslator<TalentDefinition> {
protected:
    std::shared_ptr<TalentDefinition> CreateInvalidatedDefinition(const std::string& saveID) override {
        std::shared_ptr<TalentDefinition> placeholder = engine::Asset::CreateInstance<TalentDefinition>();
        placeholder->Invalidate(saveID);
        return placeholder;
    }
};

} // namespace quarnis
