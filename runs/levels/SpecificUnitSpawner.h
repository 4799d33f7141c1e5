#pragma once
// A spawner of one named unit: the unit its skin reference resolves to in the current skin, else its
// template.

#include "runs/levels/AUnitSpawner.h"

#include "persistence/skins/GameFactoryUnitReference.h"

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class SpecificUnitSpawner : public AUnitSpawner {
public:
    engine::Ref<Unit> unitToSpawn;
    std::shared_ptr<GameFactoryUnitReference> unitReferenceToSpawn;

    engine::Ref<Unit> UnitToSpawn() const override;
    void SetUnitToSpawn(engine::Ref<Unit> unit) override { unitToSpawn = unit; }

    template <class V>
    void Fields(V& v) {
        AUnitSpawner::Fields(v);
        v("unitToSpawn", unitToSpawn);
        v("unitReferenceToSpawn", unitReferenceToSpawn);
    }
};

} // namespace quarnis
