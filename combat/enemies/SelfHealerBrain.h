#pragma once
// A brain that heals its unit by a share of its maximum health at a fixed interval, from its
// initialization until the unit dies, whatever the start delay or stuns.

#include "combat/enemies/BaseBrain.h"

#include "engine/routines/RoutineHandle.h"

namespace quarnis {

class IDamageble;

class SelfHealerBrain : public BaseBrain {
public:
    void Initialize() override;
    void OnUnitDied() override;

    float _hpPercentageToHeal = 10.0f;
    float timeToHeal = 3.0f;

    bool Healing() const { return healing; }

    template <class V>
    void Fields(V& v) {
        BaseBrain::Fields(v);
        v("_hpPercentageToHeal", _hpPercentageToHeal);
        v("timeToHeal", timeToHeal);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine HealRoutine();

    IDamageble* dmgComp = nullptr;
    bool healing = true;
    engine::RoutineHandle _healCrt;
};

} // namespace quarnis
