/*
 * Prepares a unit's children in advance and lets them out at its death. Awake hooks the release to
 * the unit's UnitPreparedToDie signal, Start makes the copies and hides them, and the signal
 * places, shows and starts each one. The flag _subscribed links the stages: it is set only once
 * the hook is in place, and Start makes no copies without it. The copies are kept by their brains,
 * and each is looked up again at release because it may be gone by then.
 */
#include "combat/enemies/DividerBrain.h"

#include "combat/enemies/AIUnitMovement.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Unit.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/Services.h"

#include "engine/assets/InvalidCastException.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

namespace {

using Trigger = base::signals::Signal<>::Callback;

} // namespace

void DividerBrain::Awake() {
    BaseBrain::Awake();
    Unit* unit = ControlledUnit();
    if (dynamic_cast<DamagableUnit*>(unit) == nullptr)
        throw engine::InvalidCastException("[DividerBrain] '" + GetSceneObject()->Name() +
                                           "' needs a damageable unit on its object to release its children, found " +
                                           (unit ? "a unit that takes no damage" : "no unit"));
    // Reached only with a damageable unit, since the throw above leaves _subscribed false.
    Subscribe(true);
}

void DividerBrain::OnDestroy() {
    BaseBrain::OnDestroy();
    Subscribe(false);
    if (AIUnitMovement* agent = Movement()) agent->CancelSeek();
}

void DividerBrain::Subscribe(bool subscribe) {
    Unit* unit = ControlledUnit();
    // Repeated calls change nothing, so the listener is neither added twice nor removed without
    // having been added.
    if (!unit || subscribe == _subscribed) return;
    const Trigger release = Trigger::Bind(this, &DividerBrain::ReleaseChildren);
    if (subscribe)
        unit->UnitPreparedToDie.AddListener(release);
    else
        unit->UnitPreparedToDie.RemoveListener(release);
    _subscribed = subscribe;
}

void DividerBrain::Start() {
    BaseBrain::Start();
    // A divider that failed at creation could never release them.
    if (_subscribed) CreateChildren();
}

void DividerBrain::CreateChildren() {
    // The copies become siblings of the divider, not its children, so they do not go when its
    // object is destroyed.
    engine::Transform* parent = GetTransform()->Parent();
    for (const engine::Ref<Unit>& entry : unitsToSpawn) {
        Unit* original = entry.Get();
        if (!original) continue;
        Unit* copy = engine::Instantiate(original, parent, true);
        if (!copy) continue;
        engine::SceneObject* object = copy->GetSceneObject();
        BaseBrain* brain = object->GetComponent<BaseBrain>();
        if (!brain) {
            // It could never start: a hidden enemy that never fights would hold the room open.
            engine::Log::Warning("[DividerBrain] '" + GetSceneObject()->Name() + "': the child '" +
                                     original->GetSceneObject()->Name() + "' has no brain and is left out",
                                 this);
            engine::Object::Destroy(object);
            continue;
        }
        // The marks are set while the copy is being prepared, well before its brain is initialized
        // at release.
        copy->SetSpawnType(SpawnType::Divided);
        copy->SetIgnoreStartDelay(true);
        object->SetActive(false);
        _childrenInstances.emplace_back(brain);
    }
}

void DividerBrain::ReleaseChildren() {
    // Released once: the list is emptied before the children act.
    std::vector<engine::Ref<BaseBrain>> children;
    children.swap(_childrenInstances);
    for (const engine::Ref<BaseBrain>& child : children)
        if (BaseBrain* brain = child.Get()) Release(*brain);
}

void DividerBrain::Release(BaseBrain& child) {
    engine::Transform* own = GetTransform();
    const engine::Vector3 position = own->Position();
    // Without an agent to spread them the children come out where the divider stood.
    const AIUnitMovement* agent = Movement();
    // The radii ask for a point 0.1 to 0.2 units from the divider.
    const engine::Vector3 point = agent ? agent->PickRandomPoint(position, kInnerRadius, kOuterRadius) : position;
    engine::SceneObject* object = child.GetSceneObject();
    engine::Transform* tr = object->GetTransform();
    tr->SetRotation(own->Rotation());
    // The child is put at the divider's own place first, as the slide starts from where the child
    // stands.
    tr->SetPosition(position);
    platform::tween::TransformTweens::Move(tr, point, kSlideDuration);

    Unit* unit = object->GetComponent<Unit>();
    // Set while the child is still inactive, so that it cannot be targeted in the moment it
    // appears.
    if (unit) unit->SetCanBeTargeted(false);
    object->SetActive(true);
    if (unit) {
        // The call outlives the divider, whose object goes with its death: the room selector runs it,
        // else the child itself.
        IGameLevelManager* level = Service<IGameLevelManager>();
        engine::ScriptBehaviour* host = level ? level->LevelSelector() : nullptr;
        // The delayed call holds a Ref and not a pointer, as the child may be gone when it runs.
        // The slide takes 0.3 s and this delay 0.5 s, so the child has reached its point before it
        // can be targeted.
        const engine::Ref<Unit> released(unit);
        ComponentExtensions::InvokeAfterTime(
            host ? *host : static_cast<engine::ScriptBehaviour&>(child),
            [released] {
                if (Unit* still = released.Get()) still->SetCanBeTargeted(true);
            },
            kUntargetableTime);
    }
    // Comes last, when the child is already placed, shown and marked untargetable.
    child.Initialize();
}

} // namespace quarnis
