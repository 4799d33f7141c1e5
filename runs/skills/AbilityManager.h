#pragma once
// The ability service: initialises every ability of its list when it loads, finds abilities and
// behaviours by behaviour type, in list order, and gives the player character's weapon the modifiers
// of the active projectile abilities. It hosts the invincibility shield's game-time routine.
// Life steal listens to the run service only when that is registered as the abilities initialise, so
// the load order brings the run service up first and this service after it.

#include "runs/skills/AbilityDefinition.h"
#include "runs/skills/AbilityDefinitionList.h"

#include "combat/attack/IAbilityManager.h"

#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace quarnis {

class AbilityManager : public ALoadableServiceManagerAs<AbilityManager, IAbilityManager> {
public:
    using DefinitionList = std::vector<std::shared_ptr<AbilityDefinition>>;

    std::shared_ptr<AbilityDefinitionList> definitionList;

    // The list's definitions; empty without a list.
    const DefinitionList& Definitions() const;

    template <class T>
    DefinitionList GetAbilitiesForBehaviourType() const {
        DefinitionList found;
        for (const auto& definition : Definitions())
            if (definition && dynamic_cast<T*>(definition->Behaviour().get()) != nullptr) found.push_back(definition);
        return found;
    }
    template <class T>
    std::shared_ptr<AbilityDefinition> GetAbilityForBehavioursType() const {
        for (const auto& definition : Definitions())
            if (definition && dynamic_cast<T*>(definition->Behaviour().get()) != nullptr) return definition;
        return nullptr;
    }
    template <class T>
    T* GetBehaviourOfType() const {
        for (const auto& definition : Definitions())
            if (T* behaviour = definition ? dynamic_cast<T*>(definition->Behaviour().get()) : nullptr) return behaviour;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehavioursOfType() const {
        std::vector<T*> found;
        for (const auto& definition : Definitions())
            if (T* behaviour = definition ? dynamic_cast<T*>(definition->Behaviour().get()) : nullptr)
                found.push_back(behaviour);
        return found;
    }

    Modifiers ActiveProjectileModifiers() const override;
    std::vector<base::signals::Signal<>*> ProjectileModifierStateSignals() override;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager::Fields(v);
        v("definitionList", definitionList);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;
};

} // namespace quarnis
