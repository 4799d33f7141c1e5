#pragma once
// A shield that, while its stat is on, stays down for timeOff seconds and up for timeOn seconds, over
// and over, always starting down. While it is up the player character's resistance carries a flat
// 100, so hits take nothing; the modifier is set again after every full stat refresh. The cycle is a
// game-time routine of the ability service's object and stands still at time scale 0.

#include "runs/skills/AAbilityBehaviour.h"

#include "combat/units/BoolDynamicAttribute.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>

namespace quarnis {

class InvincibilityShieldBehaviour : public AAbilityBehaviour {
public:
    static constexpr const char* ModifierID = "Invincibility Shield";

    Attributes SupportedAttributes() const override { return {enabled}; }
    bool IsActive() const override { return enabled && enabled->CurrentValue(); }
    void Initialize(AbilityManager* manager, AbilityDefinition* definition) override;
    void Destroy() override;
    void OnAttributeValueChanged() override;

    // The shield is up now.
    bool ShieldEnabled = false;
    base::signals::Signal<bool> ShieldStateChanged;

    // The resistance modifier: 100 while the shield is up, else 0.
    void UpdateDamageReduction();
    void SetActive(bool active);
    bool IsCycleRunning() const { return static_cast<bool>(_routine); }

    std::shared_ptr<BoolDynamicAttribute> enabled;
    float timeOn = 0.0f;
    float timeOff = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("timeOn", timeOn);
        v("timeOff", timeOff);
    }

private:
    engine::Routine ShieldRoutine();

    engine::RoutineHandle _routine;
};

} // namespace quarnis
