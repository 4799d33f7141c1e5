/*
 * Starts and ends the abilities together with the service, and answers the weapon by walking the
 * definition list again at each call, with no result cached.
 */
#include "runs/skills/AbilityManager.h"

#include "runs/skills/ProjectileModifyingBehaviour.h"

namespace quarnis {

const AbilityManager::DefinitionList& AbilityManager::Definitions() const {
    // Static because a reference is returned, which must stay valid after the call when there is
    // no list.
    static const DefinitionList none;
    return definitionList ? definitionList->Definitions() : none;
}

IAbilityManager::Modifiers AbilityManager::ActiveProjectileModifiers() const {
    Modifiers modifiers;
    for (const auto* behaviour : GetBehavioursOfType<ProjectileModifyingBehaviour>())
        if (behaviour->IsActive()) modifiers.push_back(behaviour->ProjectileModifier());
    return modifiers;
}

std::vector<base::signals::Signal<>*> AbilityManager::ProjectileModifierStateSignals() {
    std::vector<base::signals::Signal<>*> signals;
    // Inactive abilities give their signal too, so a listener can hear one switch on. The pointers
    // lead into the definitions and must not outlive them.
    for (const auto& definition : GetAbilitiesForBehaviourType<ProjectileModifyingBehaviour>())
        signals.push_back(&definition->StateChanged);
    return signals;
}

engine::Routine AbilityManager::ServiceLoadingRoutine() {
    for (const auto& definition : Definitions())
        if (definition) definition->Initialize(this);
    co_return;
}

void AbilityManager::OnDestroy() {
    ALoadableServiceManagerAs::OnDestroy();
    for (const auto& definition : Definitions())
        if (definition && definition->Behaviour()) definition->Behaviour()->Destroy();
}

} // namespace quarnis
