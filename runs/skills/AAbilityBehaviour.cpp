/*
 * Ties a behaviour to its stats: each change of a watched stat reaches OnAttributeValueChanged,
 * which by default passes it on to the definition.
 */
#include "runs/skills/AAbilityBehaviour.h"

#include "runs/skills/AbilityDefinition.h"

namespace quarnis {

namespace {

base::signals::Signal<>::Callback Listener(AAbilityBehaviour* behaviour) {
    // Through the virtual slot, so that the most derived reaction runs.
    return base::signals::Signal<>::Callback::Bind(behaviour, &AAbilityBehaviour::OnAttributeValueChanged);
}

} // namespace

void AAbilityBehaviour::Initialize(AbilityManager* manager, AbilityDefinition* definition) {
    Manager = manager;
    Definition = definition;
    // Kept because SupportedAttributes builds a new list per call; Destroy must work on this one.
    _listened = SupportedAttributes();
    for (const auto& attribute : _listened)
        if (attribute) attribute->ValueChanged.AddListener(Listener(this));
    // Runs last, since it needs Definition, and covers values set before listening began.
    OnAttributeValueChanged();
}

void AAbilityBehaviour::Destroy() {
    for (const auto& attribute : _listened)
        if (attribute) attribute->ValueChanged.RemoveListener(Listener(this));
    _listened.clear();
}

void AAbilityBehaviour::OnAttributeValueChanged() {
    if (Definition != nullptr) Definition->StateChanged.Dispatch();
}

} // namespace quarnis
