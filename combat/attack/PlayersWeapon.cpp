/*
 * Turns one attack into timed volleys and keeps the owner's bullet manager supplied with the
 * current modifiers. Attack fixes origin, aim and template and fires the first volley; Update then
 * calls NextVolley until the repetition stat is used up or StopAttack or OnUnitDied clears the
 * shooting flag. SpawnVolley lays out the rows from the stats. Separately, signals of the ability
 * service lead to OnModifiersStateChanged, which hands the manager a fresh list.
 */
#include "combat/attack/PlayersWeapon.h"

#include "combat/attack/AProjectile.h"
#include "combat/attack/BulletManager.h"
#include "combat/attack/IAbilityManager.h"
#include "combat/records/AttackStyle.h"
#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "persistence/audio/SoundModel.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace quarnis {

namespace {

// A stat the editor left unset counts as 0.
int Count(const std::shared_ptr<IntDynamicAttribute>& stat) { return stat ? stat->CurrentValue() : 0; }
float Value(const std::shared_ptr<FloatDynamicAttribute>& stat) { return stat ? stat->CurrentValue() : 0.0f; }

// No projectile keeps less than a tenth of its damage from the weapon's reduction.
constexpr float MaxDamageReduction = 0.9f;

engine::Quaternion Turn(float degrees) { return engine::Quaternion::Euler(0.0f, 0.0f, degrees); }

} // namespace

// Other owners get no manager at this point, though a later SetProjectile can still set one up.
void PlayersWeapon::SetupOwnBulletManager() {
    if (dynamic_cast<APlayer*>(Owner()) != nullptr) SetupBulletManager();
}

void PlayersWeapon::SetupBulletManager() {
    if (BulletManager() != nullptr) return;
    const std::vector<std::shared_ptr<HitModifier>> modifiers = GetAllHitModifiers();
    if (IGameLevelManager* level = Service<IGameLevelManager>())
        if (Unit* owner = Owner()) SetBulletManager(level->CreateUnitBulletManager(owner, &modifiers));
    // Listening starts even when no manager came out of the step above, which is why
    // OnModifiersStateChanged checks for one.
    RegisterForModifiers();
    quarnis::BulletManager* manager = BulletManager();
    // Without a base projectile the manager's template is left alone; SetProjectile can supply one
    // later.
    if (manager != nullptr && baseProjectile) manager->SetProjectileTemplate(baseProjectile.Get());
}

std::vector<std::shared_ptr<HitModifier>> PlayersWeapon::GetAllHitModifiers() const {
    if (const IAbilityManager* abilities = Service<IAbilityManager>()) return abilities->ActiveProjectileModifiers();
    return {};
}

void PlayersWeapon::RegisterForModifiers() { ListenToModifiers(true); }

void PlayersWeapon::UnregisterForModifiers() { ListenToModifiers(false); }

void PlayersWeapon::ListenToModifiers(bool listen) {
    IAbilityManager* abilities = Service<IAbilityManager>();
    if (abilities == nullptr) return;
    // Adding and removing both bind the same object and method, so a removal names the listener
    // that was added.
    const auto callback = base::signals::Signal<>::Callback::Bind(this, &PlayersWeapon::OnModifiersStateChanged);
    for (base::signals::Signal<>* changed : abilities->ProjectileModifierStateSignals()) {
        if (changed == nullptr) continue;
        if (listen)
            changed->AddListener(callback);
        else
            changed->RemoveListener(callback);
    }
}

void PlayersWeapon::OnModifiersStateChanged() {
    quarnis::BulletManager* manager = BulletManager();
    if (manager == nullptr) return;
    const std::vector<std::shared_ptr<HitModifier>> modifiers = GetAllHitModifiers();
    manager->SetModifiers(&modifiers);
}

void PlayersWeapon::OnDestroy() {
    // The listeners come off while the weapon is still whole, before the base class tears its part
    // down.
    UnregisterForModifiers();
    RangedWeapon::OnDestroy();
}

void PlayersWeapon::SetProjectile(engine::SceneObject* projectileTemplate) {
    // Stored before the set-up, because SetupBulletManager passes baseProjectile on to a manager
    // it creates.
    baseProjectile = projectileTemplate;
    if (BulletManager() == nullptr) SetupBulletManager();
    quarnis::BulletManager* manager = BulletManager();
    if (manager == nullptr) return;
    manager->SetProjectileTemplate(projectileTemplate);
}

void PlayersWeapon::SetupWeapon(float damage) {
    RangedWeapon::SetupWeapon(damage);
    // Set after the base set-up so that the player's sound has the last word; without a sound
    // model the sound stays as the base left it.
    if (const SoundModel* sounds = SoundModel::Instance()) _weaponSound = sounds->PlayerShoot;
}

void PlayersWeapon::Attack(engine::Vector3 target) {
    // The qualified call runs Weapon's step directly; the firing itself is done by the volleys
    // below.
    Weapon::Attack(target);
    // The stat is read at every shot, so a changed damage reaches the next shot without a new set-up.
    if (const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
        stats && stats->damage)
        attackInfo.SetBaseDamage(stats->damage->CurrentValue());
    SetIsAttacking(true);
    // Origin, aim and template are fixed for the whole shot: later volleys ignore a moved owner or
    // target, and a SetProjectile in between leaves the template passed to them unchanged.
    _origin = AttackRootFloorPosition();
    _aim = AimAt(_origin, target);
    _template = baseProjectile;
    // Must be set before NextVolley, which takes a cleared flag to mean that the shot was stopped.
    // An attack during a running shot starts over at pass 0 and replaces the volleys still due.
    _shooting = true;
    _pass = 0;
    NextVolley();
}

void PlayersWeapon::NextVolley() {
    ++_pass;
    SpawnVolley(_origin, _aim, _template.Get());
    // A spawn may have stopped the shot.
    if (!_shooting) return;
    // The stat counts extra volleys: with 2, passes 1 and 2 schedule another and pass 3 ends the
    // shot, so three are fired. With 0 the first volley is also the last.
    if (Count(repetition) < _pass) {
        // Cleared before EndAttack, so that a new shot started from within that call would not be
        // switched off afterwards.
        _shooting = false;
        EndAttack();
        return;
    }
    // Counted from the present moment, not from the planned time, so a long frame delays the
    // following volleys instead of bunching them. Update fires at most one per frame.
    _nextVolleyTime = engine::Time::TimeSinceStart() + VolleyInterval;
}

void PlayersWeapon::Update() {
    if (_shooting && engine::Time::TimeSinceStart() >= _nextVolleyTime) NextVolley();
}

void PlayersWeapon::StopAttack() {
    _shooting = false;
    RangedWeapon::StopAttack();
}

void PlayersWeapon::OnUnitDied() {
    _shooting = false;
    RangedWeapon::OnUnitDied();
}

float PlayersWeapon::RowOffset(int i) const {
    const float s = Spacing();
    // With an extra count of 2 and the default spacing of 0.7, arrows 0, 1 and 2 sit at 0.7, 0 and
    // -0.7.
    return s * static_cast<float>(Count(frontArrowsAdditionCount)) * 0.5f - s * static_cast<float>(i);
}

void PlayersWeapon::SpawnVolley(engine::Vector3 origin, engine::Quaternion aim, engine::SceneObject* tmpl) {
    // The counts are read at every loop test, so a stat changed by a spawn takes effect at once.
    if (Count(frontArrowsAdditionCount) < 1) {
        // A lone front arrow flies from the origin itself and is spared the front row's damage
        // reduction.
        SpawnProjectile(origin, aim, tmpl);
    } else {
        // The stat counts additional arrows, hence the inclusive bound: a value of 2 gives three
        // arrows.
        for (int i = 0; i <= Count(frontArrowsAdditionCount); ++i) {
            // The row is laid along the transform's right as it is at this spawn, whereas origin
            // and aim date from the start of the shot.
            const engine::Vector3 at = origin + GetTransform()->Right() * RowOffset(i);
            if (AProjectile* projectile = SpawnProjectile(at, aim, tmpl))
                projectile->ModifyDamage(Value(frontArrowsDamageReduction) / 100.0f);
        }
    }
    const float fan = static_cast<float>(diagonalArrowsDispersion);
    for (int i = 0; i < Count(diagonalArrowsCount); ++i) {
        // Neighbours are fan / (g - 1) apart, so the outer arrows lie on the fan's edges: 60
        // degrees and three arrows give 30, 0 and -30. The test for fewer than two also keeps the
        // division away from zero.
        const int g = Count(diagonalArrowsCount);
        // A lone diagonal arrow has no fan to spread over: it flies along the aim.
        const float angle = g < 2 ? 0.0f : fan * 0.5f - fan / static_cast<float>(g - 1) * static_cast<float>(i);
        SpawnProjectile(origin, aim * Turn(angle), tmpl);
    }
    // Each step fires a pair, one to either side of the aim, so a count of 2 gives four
    // projectiles. A single pair starts at the origin.
    for (int i = 0; i < Count(sideArrowsCount); ++i) {
        const float t = Count(sideArrowsCount) < 2 ? 0.0f : RowOffset(i);
        const engine::Vector3 at = origin + GetTransform()->Up() * t;
        SpawnProjectile(at, aim * Turn(-90.0f), tmpl);
        SpawnProjectile(at, aim * Turn(90.0f), tmpl);
    }
    for (int i = 0; i < Count(rearArrowsCount); ++i) {
        const float t = Count(rearArrowsCount) < 2 ? 0.0f : RowOffset(i);
        SpawnProjectile(origin + GetTransform()->Right() * t, aim * Turn(180.0f), tmpl);
    }
}

void PlayersWeapon::PrepareProjectile(AProjectile& projectile) {
    projectile.AttackInfo().SetAttackStyle(AttackStyle::Projectile);
    const float reduction = Value(damageReduction);
    // The stat is a percentage and ModifyDamage gets a fraction: 25 becomes 0.25, while 95 is held
    // at 0.9. Zero or a negative value changes nothing.
    if (reduction > 0.0f) projectile.ModifyDamage(std::min(reduction / 100.0f, MaxDamageReduction));
}

} // namespace quarnis
