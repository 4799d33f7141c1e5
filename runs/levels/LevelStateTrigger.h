#pragma once
// Fires on each hit the damage service reports while it is enabled and one of its requirements holds;
// it stays enabled and may fire again. Without requirements it never fires.

#include "runs/levels/LevelStateRequirement.h"
#include "runs/records/ATrigger.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace quarnis {

class AttackManager;
class IDamageble;
class Unit;

class LevelStateTrigger : public ATrigger {
public:
    LevelStateTrigger() = default;
    ~LevelStateTrigger() override { Unsubscribe(); }

    std::vector<std::shared_ptr<LevelStateRequirement>> requirements;

    // Subscribes to the damage service (once) and enables the trigger.
    void Restart() override;
    void Disable() override;

    template <class V>
    void Fields(V& v) {
        ATrigger::Fields(v);
        v("requirements", requirements);
    }

private:
    void Unsubscribe();
    void OnUnitDamagedTarget(Unit* attacker, IDamageble* target);

    // The service subscribed to; read as gone once it is destroyed.
    engine::Ref<AttackManager> _damageService;
};

} // namespace quarnis
