/*
 * Turns a ball's contacts into damage and keeps its object's visibility in step with its stats. A
 * touch goes through the layer mask, then the hit modifiers, then the touch attack credited to the
 * owner. Follow ties stat changes to OnStateChanged, which asks IsActive again; the static helpers
 * read stats and count a missing one as 0.
 */
#include "combat/units/AProtectorBall.h"

#include "combat/attack/AttackManager.h"
#include "combat/attack/HitModifier.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/FloatDynamicAttribute.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/Unit.h"

#include "base/signals/Signal.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AProtectorBall, "Quarnis.AProtectorBall", "Quarnis", engine::ScriptBehaviour).Abstract();

namespace {

AttackInfo SpellAttack() {
    AttackInfo info;
    info.SetPerformKnockback(false);
    info.SetBaseDamage(0.0f);
    info.SetAttackStyle(AttackStyle::Spell);
    info.SetDamageMultiplier(1.0f);
    return info;
}

} // namespace

// Two separate values from the same recipe, so a damage set on one leaves the other as it was.
AProtectorBall::AProtectorBall() : SpellAttackInfo(SpellAttack()), TouchAttackInfo(SpellAttack()) {}

void AProtectorBall::Awake() {
    if (!ownerUnit) ownerUnit = GetSceneObject()->GetComponentInParent<Unit>(true);
}

void AProtectorBall::Init() { OnStateChanged(); }

void AProtectorBall::Destroy() {}

void AProtectorBall::OnStateChanged() { GetSceneObject()->SetActive(IsActive()); }

void AProtectorBall::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || !collisionMask.Contains(other->GetSceneObject()->Layer())) return;
    // The modifiers run for any collider within the mask, even one whose object has no damageable
    // unit; only the touch attack below needs that.
    for (const std::shared_ptr<HitModifier>& modifier : HitModifiers())
        if (modifier) modifier->ModifyHit(other, SpellAttackInfo);
    if (auto* target = other->GetSceneObject()->GetComponent<DamagableUnit>())
        AttackManager::DamageTarget(ownerUnit.Get(), target, &TouchAttackInfo);
}

float AProtectorBall::ValueOf(const Stat& stat) { return stat ? stat->CurrentValue() : 0.0f; }

float AProtectorBall::ShareOfDamage(const Stat& percentage) {
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    const float damage = stats ? ValueOf(stats->Damage()) : 0.0f;
    // A percentage of 25 with a damage stat of 80 gives 25 / 100 x 80 = 20; without the player's
    // stats the share is 0.
    return ValueOf(percentage) / 100.0f * damage;
}

bool AProtectorBall::EitherAbove0(const Stat& first, const Stat& second) {
    return ValueOf(first) > 0.0f || ValueOf(second) > 0.0f;
}

// Each call binds the callback afresh, so removing relies on a callback for the same object and
// method matching the one added earlier.
void AProtectorBall::Follow(const Stat& first, const Stat& second, bool follow) {
    // Through the virtual slot, so that the element ball's reaction runs.
    const auto listener = base::signals::Signal<>::Callback::Bind(this, &AProtectorBall::OnStateChanged);
    // Pointers to the arguments, so the shared pointers are not copied; a missing stat is skipped
    // and the other still followed.
    for (const Stat* stat : {&first, &second}) {
        if (!*stat) continue;
        if (follow)
            (*stat)->ValueChanged.AddListener(listener);
        else
            (*stat)->ValueChanged.RemoveListener(listener);
    }
}

} // namespace quarnis
