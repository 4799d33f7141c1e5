#pragma once
// The spawner of the player character: when created it takes the run service's player template and
// no turn. Created while no run service is registered it keeps no unit and logs one error, so that
// `Spawn` makes nothing.

#include "runs/levels/ASpawner.h"

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"

namespace quarnis {

class PlayerSpawner : public ASpawner {
public:
    engine::Ref<Unit> UnitToSpawn() const override { return _unitToSpawn; }
    void SetUnitToSpawn(engine::Ref<Unit> unit) override { _unitToSpawn = unit; }

protected:
    void Awake() override;

private:
    engine::Ref<Unit> _unitToSpawn;
};

} // namespace quarnis
