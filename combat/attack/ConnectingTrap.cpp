/*
 * Gathers the matching trap parts on waking and sends the weapon at a random one for each attack.
 * Parts destroyed since then are dropped just before the pick, but parts added later are found
 * only when FindPotentialTargets runs again.
 */
#include "combat/attack/ConnectingTrap.h"

#include "combat/attack/Weapon.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace quarnis {

void ConnectingTrap::Awake() {
    Trap::Awake();
    FindPotentialTargets();
}

void ConnectingTrap::FindPotentialTargets() {
    _potentialTargets.clear();
    for (ConnectingTrap* trap : engine::SceneObject::FindObjectsOfType<ConnectingTrap>()) {
        engine::SceneObject* object = trap->GetSceneObject();
        if (trap == this || object == GetSceneObject() || !object->CompareTag(PartTag)) continue;
        if (trap->TrapType != TrapType) continue;
        // An object with several matching traps is entered once, so that it is not picked more
        // often than the others.
        if (std::find(_potentialTargets.begin(), _potentialTargets.end(), object) == _potentialTargets.end())
            _potentialTargets.emplace_back(object);
    }
}

void ConnectingTrap::PerformAttack() {
    std::erase_if(_potentialTargets, [](const engine::Ref<engine::SceneObject>& target) { return !target; });
    if (_potentialTargets.empty()) {
        engine::Log::Warning("[ConnectingTrap] '" + GetSceneObject()->Name() +
                                 "' has no partner of its type in the scene; it does not attack",
                             this);
        return;
    }
    quarnis::Weapon* weapon = Weapon();
    if (weapon == nullptr) return;
    // The index must stay below the size, so this relies on Range leaving out its upper bound:
    // three partners give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(_potentialTargets.size()));
    weapon->Attack(_potentialTargets[static_cast<std::size_t>(pick)]->GetTransform()->Position());
}

} // namespace quarnis
