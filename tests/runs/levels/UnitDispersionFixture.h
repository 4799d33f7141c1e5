#pragma once
// Unit templates for the dispersion tests: each lives on its own scene object, carries its type, boss
// flag and unit data, and is reached through a unit reference that the current skin resolves.

#include "runs/levels/UnitDefinition.h"
#include "runs/levels/UnitDispersionDefinition.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/skins/GameFactory.h"
#include "persistence/skins/GameFactorySettings.h"
#include "persistence/skins/GameFactoryUnitReference.h"
#include "persistence/skins/QuarnisFactorySkin.h"

#include "combat/units/Unit.h"
#include "combat/units/UnitData.h"
#include "combat/units/UnitEnums.h"

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2Int.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {

class UnitDispersionFixture {
public:
    struct Kind {
        std::string name;
        UnitType type = UnitType::Melee;
        bool boss = false;
        // Inclusive stage intervals.
        std::vector<engine::Vector2Int> stages{{0, 100}};
        int priority = 1;
    };

    UnitDispersionFixture() : skin(engine::Asset::CreateInstance<QuarnisFactorySkin>()) {
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<GameFactorySettings>(engine::Asset::CreateInstance<GameFactorySettings>());
        GameFactory::SetCurrentSkin(skin);
    }

    // A unit definition whose template is a new unit of that kind.
    UnitDefinition Add(const Kind& kind) {
        Unit* unit = engine::SceneObject::Create(kind.name)->AddComponent<Unit>();
        unit->Type = kind.type;
        unit->isBoss = kind.boss;
        unit->unitData = engine::Asset::CreateInstance<UnitData>();
        unit->unitData->Priority = kind.priority;
        auto reference = engine::Asset::CreateInstance<GameFactoryUnitReference>();
        skin->Units().ValuesDictionary().Set(reference, engine::Ref<Unit>(unit));
        return Definition(reference, kind.stages);
    }
    // A definition whose reference the skin does not know.
    static UnitDefinition Unresolved(std::vector<engine::Vector2Int> stages = {{0, 100}}) {
        return Definition(engine::Asset::CreateInstance<GameFactoryUnitReference>(), std::move(stages));
    }

    static std::shared_ptr<UnitDispersionDefinition> Dispersion(int range, std::vector<UnitsGroup> groups,
                                                                const std::string& name = "Dispersion") {
        auto dispersion = engine::Asset::CreateInstance<UnitDispersionDefinition>();
        dispersion->SetName(name);
        dispersion->range = range;
        dispersion->unitsGroups = std::move(groups);
        return dispersion;
    }
    static UnitsGroup Group(const std::string& name, std::vector<UnitDefinition> units) {
        UnitsGroup group(name, 1);
        group.units = std::move(units);
        return group;
    }

    // The name of the chosen template, "" for none.
    static std::string NameOf(const UnitDefinition* definition) {
        return definition != nullptr ? NameOf(definition->Unit()) : "";
    }
    static std::string NameOf(const engine::Ref<Unit>& unit) { return unit ? unit->GetSceneObject()->Name() : ""; }
    static int PriorityOf(const UnitDefinition& definition) { return definition.Data()->Priority; }

    std::shared_ptr<QuarnisFactorySkin> skin;

private:
    static UnitDefinition Definition(std::shared_ptr<GameFactoryUnitReference> reference,
                                     std::vector<engine::Vector2Int> stages) {
        UnitDefinition definition(100, std::move(reference));
        definition.dispersions = std::move(stages);
        return definition;
    }
};

} // namespace quarnis::test
