#pragma once
// The behaviour an ability owns: it watches a few stats of its own and acts when they say so. Skills
// and items write modifiers on those stats; nothing switches a behaviour on directly.

#include "combat/units/ADynamicAttribute.h"

#include <memory>
#include <vector>

namespace quarnis {

class AbilityDefinition;
class AbilityManager;

class AAbilityBehaviour {
public:
    using Attributes = std::vector<std::shared_ptr<ADynamicAttribute>>;

    virtual ~AAbilityBehaviour() = default;

    // A new list of the stats the behaviour watches.
    virtual Attributes SupportedAttributes() const = 0;
    virtual bool IsActive() const = 0;
    // Stores both, listens to every watched stat, then evaluates the stats once.
    virtual void Initialize(AbilityManager* manager, AbilityDefinition* definition);
    // Stops listening to the watched stats.
    virtual void Destroy();
    // Tells the definition's StateChanged, when there is a definition.
    virtual void OnAttributeValueChanged();

    AbilityManager* Manager = nullptr;
    AbilityDefinition* Definition = nullptr;

    template <class V>
    void Fields(V&) {}

protected:
    AAbilityBehaviour() = default;

private:
    // The stats listened to, kept so that Destroy removes exactly those listeners.
    Attributes _listened;
};

} // namespace quarnis
