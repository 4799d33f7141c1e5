/*
 * Moves a trap between its authored physics layer and a passive one as its config signals, gives
 * it the level's player as target, and quiets it when the room is cleared. Awake has to note the
 * authored layer before Start applies the passive look, or the layer to return to would be lost.
 */
#include "combat/units/Trap.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/TrapConfig.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <exception>

namespace quarnis {

namespace {

TrapConfig* TrapConfigOf(const Unit& unit) { return dynamic_cast<TrapConfig*>(unit.AvatarConfig()); }

} // namespace

void Trap::Awake() {
    Unit::Awake();
    defaultLayer = GetSceneObject()->Layer();
    if (TrapConfig* config = TrapConfigOf(*this))
        config->SetAsActive().AddListener(base::signals::Signal<bool>::Callback::Bind(this, &Trap::SetVisualAsActive));
}

void Trap::OnDestroy() {
    // Binds the same object and method as Awake did, so that this matches the listener added
    // there, and does it before the base teardown.
    if (TrapConfig* config = TrapConfigOf(*this))
        config->SetAsActive().RemoveListener(
            base::signals::Signal<bool>::Callback::Bind(this, &Trap::SetVisualAsActive));
    Unit::OnDestroy();
}

void Trap::Start() {
    UnitPassiveIdle(true);
    SetVisualAsActive(false);
    IGameLevelManager* level = Service<IGameLevelManager>();
    // Without a level manager the trap starts with no target.
    SetCurrentTarget(level != nullptr ? level->Player() : nullptr);
}

void Trap::SetVisualAsActive(bool active) {
    if (passiveLayer == 0) return;
    GetSceneObject()->SetLayer(active ? defaultLayer : passiveLayer);
}

void Trap::OnLevelCleared() {
    Unit::OnLevelCleared();
    // Runs outside the try block, so an exception thrown by it is not caught here.
    if (UnitDisableBehaviour* disable = disableBehaviour.Get()) disable->PerformDisable();
    // The trap's animator may lack the parameters; a room clear goes on regardless.
    try {
        UnitAttacking(false, UnitAttackAnimation::Default);
        UnitPassiveIdle(true);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[Trap] ") + e.what(), this);
    }
}

void Trap::Explode() {
    Unit::Explode();
    GetSceneObject()->SetActive(false);
}

} // namespace quarnis
