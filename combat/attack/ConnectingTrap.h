#pragma once
// A trap of several parts: each part fires its weapon at one of the room's other parts of the same
// kind, picked at random for every attack.

#include "combat/attack/ConnectingTrapType.h"
#include "combat/units/Trap.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace quarnis {

class ConnectingTrap : public Trap {
public:
    // The tag every part of a connecting trap carries.
    static inline const std::string PartTag = "MultiPartTrap";

    // The tagged objects whose connecting trap is of this trap's type, this trap excluded, in the
    // order the scene gives them.
    void FindPotentialTargets();
    // The weapon attacks one partner's position; without a partner it does nothing and warns.
    void PerformAttack();

    const std::vector<engine::Ref<engine::SceneObject>>& PotentialTargets() const { return _potentialTargets; }

    ConnectingTrapType TrapType = ConnectingTrapType::Lightning;

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("TrapType", TrapType);
    }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _potentialTargets;
};

} // namespace quarnis
