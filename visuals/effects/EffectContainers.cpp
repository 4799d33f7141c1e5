// The containers of effects, and the effect types' registrations, so that data can hold effects by
// their type names (the names the concrete effects give) and nothing else is made from data.
#include "visuals/effects/AEffect.h"
#include "visuals/effects/AIntStatEffect.h"
#include "visuals/effects/ATriggerEffect.h"
#include "visuals/effects/EffectContainer.h"
#include "visuals/effects/EffectContainerGroup.h"
#include "visuals/effects/EffectContainerProxy.h"
#include "visuals/effects/IEffect.h"

#include "base/json/JsonTypeRegistration.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

// The four bases are marked abstract: data may refer to them as the type of a member, but only
// concrete effects are created. EffectContainer below is registered as a JSON type instead.
PLATFORM_REGISTER_TYPE(IEffect, "Vanto.Effects.IEffect", "Vanto").Abstract();
PLATFORM_REGISTER_TYPE(AEffect, "Vanto.Effects.AEffect", "Vanto", IEffect).Abstract();
PLATFORM_REGISTER_TYPE(ATriggerEffect, "Vanto.Effects.ATriggerEffect", "Vanto", AEffect).Abstract();
PLATFORM_REGISTER_TYPE(AIntStatEffect, "Vanto.Effects.AIntStatEffect", "Vanto", AEffect).Abstract();
PLATFORM_REGISTER_JSON_TYPE(EffectContainer, "Vanto.Effects.EffectContainer", "Vanto");

// The list is made on the first addition, so a container that never received an effect keeps a
// null list rather than an empty one.
AEffectListContainer::EffectList& EffectContainer::ListToAddTo() {
    if (!_effects) _effects = std::make_shared<EffectList>();
    return *_effects;
}

EffectContainerProxy::EffectContainerProxy(std::shared_ptr<IEffectDataContainer> effectDataContainer)
    : _effectDataContainer(std::move(effectDataContainer)) {
    if (!_effectDataContainer) throw std::invalid_argument("EffectContainerProxy: the effect data holder is missing");
    // Runs after the null check because List() dereferences the holder. By this point in the
    // constructor the virtual call also resolves to this class's own List().
    Resubscribe();
}

// The holder owns the list, so a new one is handed over through SetEffectsData and then read back.
// The returned reference is thus to the list the holder really has.
AEffectListContainer::EffectList& EffectContainerProxy::ListToAddTo() {
    if (!_effectDataContainer->EffectsData()) _effectDataContainer->SetEffectsData(std::make_shared<EffectList>());
    return *_effectDataContainer->EffectsData();
}

// Members are shared and can outlive the group, while their handlers are bound to this; left
// subscribed, they would call into a destroyed object.
EffectContainerGroup::~EffectContainerGroup() {
    if (!_effectContainers) return;
    for (const auto& member : *_effectContainers)
        member->RemoveOnEffectsUpdatedEvent(UpdatedEvent::Bind(this, &EffectContainerGroup::OnMemberUpdated));
}

bool EffectContainerGroup::HasEffects() const {
    return _effectContainers && std::any_of(_effectContainers->begin(), _effectContainers->end(),
                                            [](const auto& member) { return member->HasEffects(); });
}

// False means the visitor ended the walk, so the remaining members are skipped. A group without
// members returns true, since nothing stopped it.
bool EffectContainerGroup::VisitEffects(EffectVisitor& visitor) const {
    if (!_effectContainers) return true;
    // A copy: a visitor may change the membership.
    const auto members = *_effectContainers;
    for (const auto& member : members) {
        if (!member->VisitEffects(visitor)) return false;
    }
    return true;
}

// Duplicates are not filtered: a container added twice is stored and subscribed twice, and its
// effects are visited twice. Pass false for dispatchChangeEvent to add several and announce them
// once.
void EffectContainerGroup::AddEffectContainer(std::shared_ptr<IReadonlyEffectContainer> readonlyEffectContainer,
                                              bool dispatchChangeEvent) {
    if (!readonlyEffectContainer) throw std::invalid_argument("AddEffectContainer: the container is missing");
    if (!_effectContainers)
        _effectContainers = std::make_shared<std::vector<std::shared_ptr<IReadonlyEffectContainer>>>();
    _effectContainers->push_back(readonlyEffectContainer);
    readonlyEffectContainer->AddOnEffectsUpdatedEvent(UpdatedEvent::Bind(this, &EffectContainerGroup::OnMemberUpdated));
    if (dispatchChangeEvent) DispatchUpdated();
}

bool EffectContainerGroup::RemoveEffectContainer(IReadonlyEffectContainer& readonlyEffectContainer,
                                                 bool dispatchChangeEvent) {
    if (!_effectContainers) return false;
    const auto found = std::find_if(_effectContainers->begin(), _effectContainers->end(),
                                    [&](const auto& member) { return member.get() == &readonlyEffectContainer; });
    readonlyEffectContainer.RemoveOnEffectsUpdatedEvent(
        UpdatedEvent::Bind(this, &EffectContainerGroup::OnMemberUpdated));
    if (found == _effectContainers->end()) return false;
    // Keeps the container alive past the erase. The group may hold the last reference to it, and
    // the caller's reference would otherwise dangle while listeners are being told.
    const std::shared_ptr<IReadonlyEffectContainer> removed = *found;
    _effectContainers->erase(found);
    if (dispatchChangeEvent) DispatchUpdated();
    return true;
}

void EffectContainerGroup::OnMemberUpdated(IReadonlyEffectContainer&) { DispatchUpdated(); }

} // namespace quarnis
