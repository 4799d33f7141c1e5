#pragma once
// The run service of a whole fight: the combat tests' fake, binding a bullet manager that lost its
// owner again before it makes a new one, as the run service does.

#include "tests/combat/support/FakeGameLevelManager.h"

#include "combat/attack/BulletManager.h"
#include "combat/attack/HitModifier.h"
#include "combat/units/Unit.h"

#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace quarnis::test {

class FightLevel : public FakeGameLevelManager {
public:
    BulletManager* CreateUnitBulletManager(Unit* owner,
                                           const std::vector<std::shared_ptr<HitModifier>>* modifiers) override {
        if (noBulletManagers) return nullptr;
        for (BulletManager* manager : bulletManagers)
            if (engine::IsAlive(manager) && !manager->HasOwner()) {
                manager->Initialize(owner, modifiers);
                return manager;
            }
        return FakeGameLevelManager::CreateUnitBulletManager(owner, modifiers);
    }
};

} // namespace quarnis::test
