/*
 * Builds units for tests out of real components and watches them through overrides that note a
 * call, several of which then run the real code. Make creates the body and its avatar inside one
 * construction batch, hands the unit its data and the log, and lets the test configure it before
 * anything wakes. The game object comes from a base class of the fixture, so it exists before the
 * fakes, which are members. Weapons added with AddWeapon write to the same log, so the order of
 * calls can be compared across objects.
 */
#pragma once
// The small world of the unit tests: a damageable unit whose avatar child carries the avatar config
// and an animator, recording stand-ins for the neighbours a unit calls (weapons, brain, bars, run and
// message services), and one shared log of what they were asked, in order.

#include "combat/units/APlayer.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/EffectsController.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/FakeMessagesManager.h"

#include "combat/attack/Weapon.h"
#include "combat/enemies/BaseBrain.h"

#include "core/services/DefaultGame.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"
#include "tests/engine/EngineTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

using CallLog = std::vector<std::string>;

// Damage, targeting, death, initialization and passive idle pass on to DamagableUnit after being
// noted. ChangeMovementMultiplier and Stun only record, so neither has any effect on the unit
// itself.
class TestUnit : public DamagableUnit {
public:
    // Holds a copy taken before the base class handles the hit, so whatever the base changes in
    // the DamageInfo does not show here.
    struct Hit {
        float time = 0.0f;
        DamageInfo info;
    };

    void ChangeMovementMultiplier(float multiplier) override { multipliers.push_back(multiplier); }
    bool TakeDamage(DamageInfo& damageInfo) override {
        hits.push_back({engine::Time::TimeSinceStart(), damageInfo});
        return DamagableUnit::TakeDamage(damageInfo);
    }
    void SetCanBeTargeted(bool state) override {
        // Logged before the base call, so anything the base logs in turn comes after this entry.
        if (calls) calls->push_back(std::string("SetCanBeTargeted:") + (state ? "true" : "false"));
        DamagableUnit::SetCanBeTargeted(state);
    }
    engine::Routine AnimateDead() override {
        // This override is a plain function that returns the base's routine, so the entry marks
        // the moment of the call and not the moment the routine is advanced.
        if (calls) calls->push_back("AnimateDead");
        return DamagableUnit::AnimateDead();
    }
    void Stun(float duration) override {
        stuns.push_back(duration);
        // Shows whether a stun came before or after a hit: one given while the first hit is being
        // handled reads 1, because TakeDamage records the hit before it calls the base.
        hitsAtStun.push_back(hits.size());
    }
    // The return type is qualified because inside the class the method's own name hides the type.
    quarnis::DefenseInfo DefenseInfo() const override { return defense; }
    void InitializeUnit() override {
        ++initializations;
        DamagableUnit::InitializeUnit();
    }
    int UnitPassiveIdle(bool value) override {
        // Runs ahead of the base call, so the hook sees the unit as it was before the base acts on
        // the value.
        if (onPassiveIdle) onPassiveIdle();
        return DamagableUnit::UnitPassiveIdle(value);
    }

    std::vector<float> multipliers;
    std::vector<float> stuns;
    // How many hits had landed at each stun.
    std::vector<std::size_t> hitsAtStun;
    std::vector<Hit> hits;
    quarnis::DefenseInfo defense;
    int initializations = 0;
    // Not owned. Make points it at the fixture's log, and null turns logging off.
    CallLog* calls = nullptr;
    // Called when the unit's passive idle is set, when given.
    std::function<void()> onPassiveIdle;
};

// A player that takes damage through the real code once the record is copied, while the other
// overrides give fixed answers. The setters drop their argument, so bonus health and experience
// read 0 whatever was set.
class TestPlayer : public APlayer {
public:
    bool TakeDamage(DamageInfo& damageInfo) override {
        hits.push_back(damageInfo);
        return APlayer::TakeDamage(damageInfo);
    }
    std::vector<DamageInfo> hits;

    void ChangeMovementMultiplier(float) override {}
    void Stun(float) override {}
    quarnis::DefenseInfo DefenseInfo() const override { return {}; }
    bool IsGoingToLevelUp() const override { return false; }
    float CurrentBonusHealth() const override { return 0.0f; }
    void SetCurrentBonusHealth(float) override {}
    float CurrentExperience() const override { return 0.0f; }
    void SetCurrentExperience(float) override {}
    quarnis::PlayerEffectsController* PlayerEffectsController() const override { return nullptr; }
    void AddTemporaryHP(int) override {}
    // Weapon() is a call of the inherited accessor, not the construction of a Weapon, which is why
    // the return type needs its namespace.
    quarnis::Weapon* MainWeapon() const override { return Weapon(); }
};

// Entries start with the scene object's name, so two weapons stay apart in one log: an object
// named Sword writes Sword.StopAttack.
class RecordingWeapon : public Weapon {
public:
    void SetupWeapon(float damage) override {
        // The base runs first here, the reverse of TestUnit, so an entry means that the real setup
        // has already returned.
        Weapon::SetupWeapon(damage);
        if (calls) calls->push_back(GetSceneObject()->Name() + ".SetupWeapon");
    }
    void StopAttack() override {
        Weapon::StopAttack();
        if (calls) calls->push_back(GetSceneObject()->Name() + ".StopAttack");
    }
    CallLog* calls = nullptr;
};

// No override calls BaseBrain, so a log entry is the only effect these calls have.
class RecordingBrain : public BaseBrain {
public:
    void Initialize() override { Record("Initialize"); }
    void StopMovementAndBehavior() override { Record("StopMovementAndBehavior"); }
    void PauseMovementAndBehavior() override { Record("PauseMovementAndBehavior"); }
    void UnpauseMovementAndBehavior() override { Record("UnpauseMovementAndBehavior"); }
    void ChangeMovementMultiplier(float multiplier) override {
        // std::to_string prints six decimals, so a multiplier of 0.5 is logged as
        // Brain.ChangeMovementMultiplier:0.500000.
        Record("ChangeMovementMultiplier:" + std::to_string(multiplier));
    }
    // Make and AddWeapon do not reach this pointer; a test that wants the brain's calls logged
    // sets it itself.
    CallLog* calls = nullptr;

private:
    void Record(const std::string& what) {
        if (calls) calls->push_back("Brain." + what);
    }
};

class FakeHealthBar : public HealthBar {
public:
    void UpdateBar(float max, float current) override {
        lastMax = max;
        lastCurrent = current;
    }
    // Starts at -1 to tell a bar that was never updated from one updated to 0.
    float lastMax = -1.0f;
    float lastCurrent = -1.0f;
};

class FakeManaBar : public ManaBar {
public:
    void UpdateBar(float value) override { values.push_back(value); }
    // Keeps the values in order, so a test can count the updates too, where the health bar above
    // holds just the latest.
    std::vector<float> values;
};

// One hit's record.
inline DamageInfo Hit(float damage, bool knockback = false, bool critical = false, bool makeSound = true) {
    // Sound is on unless switched off, so a silent hit has to spell out the flags before it:
    // Hit(5, false, false, false).
    DamageInfo info;
    info.SetDamage(damage);
    info.SetPerformKnockback(knockback);
    info.SetCritical(critical);
    info.SetMakeSound(makeSound);
    return info;
}
// Hits the target with its own copy of the record.
inline bool Take(IDamageble& target, DamageInfo info) { return target.TakeDamage(info); }

inline std::shared_ptr<engine::AnimationClip> MakeClip(const std::string& name, float length) {
    return engine::AnimationClip::Create(name, length);
}

// The authored slots of a unit's override controller: one state per slot on the base layer, and a
// "Dead" layer that rests in "Idle" until the unit dies.
inline std::shared_ptr<engine::AnimatorController> MakeUnitController() {
    auto controller = engine::AnimatorController::Create("Unit");
    for (const char* parameter : {"Shoot", "Move", "PassiveIdle", "Stunned"})
        controller->AddParameter(parameter, engine::AnimatorControllerParameterType::Bool);
    for (const char* parameter : {"Dead", "Spawn", "Jump", "Ability", "Hit"})
        controller->AddParameter(parameter, engine::AnimatorControllerParameterType::Trigger);
    for (const char* parameter : {"MoveSpeedMultiplier", "JumpSpeedMultiplier"})
        controller->AddParameter(parameter, engine::AnimatorControllerParameterType::Float);
    // This reference is finished with before AddLayer runs again below, so it does not matter
    // whether adding a layer moves the stored ones.
    engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    base.defaultState = "Idle";
    base.AddState("Idle").clip = MakeClip("DefaultIdle", 1.0f);
    // State and clip share the slot's name. Overrides are set by the clip's name, so that is the
    // one that must stay as it is.
    for (const char* slot : {"DefaultAttack", "DefaultMoving", "DefaultAttackAnim1", "DefaultAttackAnim2",
                             "DefaultAttackAnim3", "DefaultAttackAnim4", "DefaultAbility", "DefaultAbility1",
                             "DefaultAbility2", "DefaultAbility3", "DefaultAbility4", "DefaultJump", "DefaultSpawn"})
        base.AddState(slot).clip = MakeClip(slot, 1.0f);
    engine::AnimatorStateMachine& dead = controller->AddLayer("Dead").stateMachine;
    dead.defaultState = "Idle";
    dead.AddState("Idle").clip = MakeClip("DeadIdle", 1.0f);
    engine::AnimatorState& dying = dead.AddState("Dead", 0.5f);
    dying.clip = MakeClip("DefaultDead", 0.5f);
    // Leaves from any state, so the Dead trigger works wherever the layer stands. The base layer
    // gets no transitions at all; a test that needs some adds them through shapeController.
    engine::AnimatorStateTransition& die = dead.anyStateTransitions.emplace_back();
    die.destinationState = "Dead";
    die.AddCondition(engine::AnimatorConditionMode::If, "Dead");
    return controller;
}

// The global game object, made before the fakes so that they register in its registry.
template <class TGame = DefaultGame>
struct WithGameOf {
    // The work is done in the constructor so that a fixture can inherit it: bases are built in
    // order, EngineTest first and then this, and both before the fixture's members.
    WithGameOf() { engine::SceneObject::Create("Game")->AddComponent<TGame>(); }
};
using WithGame = WithGameOf<>;

// Of a game class, for the tests that need the game's own event aggregator.
template <class TGame>
class UnitFixtureOf : public engine::test::EngineTest, private WithGameOf<TGame> {
protected:
    // Declared first, so it is in force before unitData and the fakes are built and is released
    // after them.
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    using ShapeController = std::function<void(engine::AnimatorController&)>;

    // A unit of type T with its avatar (at local (0, 0.5, 0)) and its effects controller, all woken
    // together after `configure` ran; `shapeController` runs on the controller before the animator
    // takes it.
    template <class T>
    T* Make(const std::function<void(T&)>& configure = {}, const std::string& tag = "", bool withOverrides = true,
            const ShapeController& shapeController = {}) {
        // Waking waits until this batch is destroyed on return. That is why the avatar, the data
        // and the effects controller can be assigned after AddComponent, and why code in configure
        // deals with a unit that has not woken.
        engine::ConstructionBatch batch;
        engine::SceneObject* body = engine::SceneObject::Create("Unit");
        if (!tag.empty()) body->SetTag(tag);
        engine::SceneObject* avatarObject = engine::SceneObject::Create("Avatar");
        avatarObject->GetTransform()->SetParent(body->GetTransform(), false);
        avatarObject->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.5f, 0.0f));
        auto* avatar = avatarObject->AddComponent<AvatarConfig>();
        // The fixture keeps only the latest animator and controller, so a second Make replaces
        // those of the first unit.
        animator = avatarObject->AddComponent<engine::Animator>();
        avatar->avatarAnimator = animator;
        controller = MakeUnitController();
        if (shapeController) shapeController(*controller);
        if (withOverrides) {
            overrides = engine::AnimatorOverrideController::Create("Overrides", controller);
            animator->SetController(overrides);
        } else {
            // The overrides member is left as it was here: null if no earlier Make filled it.
            animator->SetController(controller);
        }
        auto* unit = body->AddComponent<T>();
        // Compiles to nothing for a type without a calls member, so the same Make serves units
        // that keep no log.
        if constexpr (requires { unit->calls; }) unit->calls = &calls;
        unit->avatarConfig = avatar;
        unit->SetUnitData(unitData);
        unit->effectsController = body->AddComponent<EffectsController>();
        // Comes last, so a test can replace anything assigned above, the log pointer included.
        if (configure) configure(*unit);
        return unit;
    }

    using Configure = std::function<void(TestUnit&)>;
    TestUnit* MakeUnit(const Configure& configure = {}, const std::string& tag = "", bool withOverrides = true,
                       const ShapeController& shapeController = {}) {
        return Make<TestUnit>(configure, tag, withOverrides, shapeController);
    }

    // Called from configure, this gives the unit its weapon before it wakes; called after Make, it
    // arms a unit that is already awake. SetupWeapon is not called here.
    RecordingWeapon* AddWeapon(Unit& unit, const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetParent(unit.GetTransform(), false);
        auto* weapon = object->AddComponent<RecordingWeapon>();
        // Set after AddComponent, so nothing the weapon does while being added is logged.
        weapon->calls = &calls;
        unit.weapons.emplace_back(weapon);
        return weapon;
    }

    // A unit with that maximum health, at full health.
    TestUnit* MakeUnitWithHealth(float maxHealth) {
        TestUnit* unit = MakeUnit();
        // Written once the unit has woken, so these values replace whatever health its
        // initialization gave it.
        unit->SetMaxHealth(maxHealth);
        unit->SetCurrentHealth(maxHealth);
        return unit;
    }

    std::shared_ptr<UnitData> unitData = engine::Asset::CreateInstance<UnitData>();
    FakeGameLevelManager level;
    FakeMessagesManager messages;
    CallLog calls;
    // Belongs to the avatar object, and is null until the first Make.
    engine::Animator* animator = nullptr;
    std::shared_ptr<engine::AnimatorController> controller;
    std::shared_ptr<engine::AnimatorOverrideController> overrides;
};

using UnitFixture = UnitFixtureOf<DefaultGame>;

} // namespace quarnis::test
