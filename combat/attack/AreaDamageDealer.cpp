/*
 * Turns trigger contacts into hits: a collider entering on a layer of the mask is hit at once and
 * remembered, and with hitOnStay one routine keeps hitting the remembered ones until none are
 * left. Entry and repeat both go through OnHit, which ends in the attack manager's damage call.
 * Awake gathers the colliders that SetAreaEnabled switches and ties their switching off to the
 * owner's preparation for death.
 */
#include "combat/attack/AreaDamageDealer.h"

#include "combat/attack/AttackManager.h"
#include "combat/units/IDamageble.h"
#include "combat/units/Unit.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"

#include <algorithm>

namespace quarnis {

Unit* AreaDamageDealer::Owner() const { return ownerUnit.Get(); }

void AreaDamageDealer::Awake() {
    // An owner that is already set is kept; the search through the parents is only a fallback.
    if (!ownerUnit) ownerUnit = GetSceneObject()->GetComponentInParent<Unit>(true);
    std::vector<engine::Collider2D*> colliders;
    GetSceneObject()->GetComponentsInChildren(true, colliders);
    _ownColliders.clear();
    for (engine::Collider2D* collider : colliders) {
        collider->SetIsTrigger(true);
        collider->SetEnabled(true);
        _ownColliders.emplace_back(collider);
    }
    if (Unit* owner = ownerUnit.Get())
        owner->UnitPreparedToDie.AddListener(
            base::signals::Signal<>::Callback::Bind(this, &AreaDamageDealer::SwitchOff));
}

void AreaDamageDealer::OnDestroy() {
    if (Unit* owner = ownerUnit.Get())
        owner->UnitPreparedToDie.RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &AreaDamageDealer::SwitchOff));
}

void AreaDamageDealer::SetAreaEnabled(bool active) {
    for (const engine::Ref<engine::Collider2D>& collider : _ownColliders)
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(active);
}

void AreaDamageDealer::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || !collisionMask.Contains(other->GetSceneObject()->Layer())) return;
    OnHit(other);
    if (std::find(_triggersInside.begin(), _triggersInside.end(), other) == _triggersInside.end())
        _triggersInside.emplace_back(other);
    if (hitOnStay) {
        // Each entry restarts the wait for all colliders inside: with an attackDelay of 1, a
        // second one entering at 0.6 s moves the next repeat from 1.0 s to 1.6 s. Stopping the old
        // routine keeps two from hitting the same list.
        if (_repeat) StopRoutine(_repeat);
        _repeat = StartRoutine(Repeat());
    }
}

void AreaDamageDealer::OnTriggerExit2D(engine::Collider2D* other) {
    if (other == nullptr || !collisionMask.Contains(other->GetSceneObject()->Layer())) return;
    // The repeat routine is not stopped here; once its current wait ends, it finds the list empty
    // and finishes by itself.
    std::erase_if(_triggersInside, [other](const engine::Ref<engine::Collider2D>& inside) { return inside == other; });
}

engine::Routine AreaDamageDealer::Repeat() {
    while (!_triggersInside.empty()) {
        const engine::Seconds wait{attackDelay};
        // The wait comes before the hits because entering has already dealt the first one.
        co_await wait;
        // A hit may end the unit and change the list; walk it by index and skip what is gone.
        for (std::size_t i = 0; i < _triggersInside.size(); ++i)
            if (engine::Collider2D* collider = _triggersInside[i].Get()) OnHit(collider);
        std::erase_if(_triggersInside, [](const engine::Ref<engine::Collider2D>& inside) { return !inside; });
    }
    _repeat = {};
}

void AreaDamageDealer::OnHit(engine::Collider2D* collider) {
    quarnis::AttackInfo hit = attackInfo;
    for (const std::shared_ptr<HitModifier>& modifier : hitModifiers)
        if (modifier) modifier->ModifyHit(collider, hit);
    // The modifiers have run by now, so with onlyModifiers they are the whole effect of the
    // contact.
    if (onlyModifiers || collider == nullptr) return;
    engine::SceneObject* object = collider->GetSceneObject();
    if (object == nullptr) return;
    if (IDamageble* target = object->GetComponent<IDamageble>())
        AttackManager::DamageTarget(ownerUnit.Get(), target, &hit);
}

} // namespace quarnis
