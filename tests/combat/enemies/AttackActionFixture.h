#pragma once
// The world of the attack-action tests: a unit with a brain, movement agent and tree (UnitActionFixture)
// carrying a weapon that records what it is asked, an attack clip in the unit's attack slot that the
// animator plays while "Shoot" is on, and the player character as the unit's current target.

#include "tests/combat/enemies/UnitActionFixture.h"

#include "combat/enemies/Attack.h"

#include "combat/attack/Weapon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {

// Records every attack (none for one without a target) and its time; attacking while `busy` is set.
class TestWeapon : public Weapon {
public:
    struct Shot {
        std::optional<engine::Vector3> aim;
        float time = 0.0f;
    };

    bool CanAttack() const override { return canAttack; }
    void Attack(engine::Vector3 target) override {
        shots.push_back({target, engine::Time::TimeSinceStart()});
        SetIsAttacking(busy);
    }
    void Attack() override {
        shots.push_back({std::nullopt, engine::Time::TimeSinceStart()});
        SetIsAttacking(busy);
    }
    void PrepareAttack() override { TaskLog().push_back("Weapon.PrepareAttack"); }
    void StopAttack() override {
        Weapon::StopAttack();
        TaskLog().push_back("Weapon.StopAttack");
    }
    void Finish() { SetIsAttacking(false); }

    std::vector<engine::Vector3> Aims() const {
        std::vector<engine::Vector3> aims;
        for (const Shot& shot : shots)
            if (shot.aim) aims.push_back(*shot.aim);
        return aims;
    }

    bool canAttack = true;
    bool busy = false;
    std::vector<Shot> shots;
};

struct ClipEvent {
    std::string name;
    float time = 0.0f;
};

class AttackActionFixture : public UnitActionFixture {
protected:
    static constexpr float kClipLength = 0.5f;
    // The floor of the run's dynamic units: the landing, area and whirlwind points lie at −that.
    static constexpr float kFloor = 0.25f;

    AttackActionFixture() { level.unitSpawnOffset = kFloor; }

    // A unit at `at` with its weapon and attack clip (`events` on it), and the player character at
    // `player` as its target; the tree's root is a T, set up by `configure`, started by one frame.
    template <class T, class U = TestUnit>
    T& Start(engine::Vector3 at, engine::Vector3 player, const std::function<void(T&)>& configure = {},
             const std::vector<ClipEvent>& events = {}, Parts parts = {}) {
        clip = engine::AnimationClip::Create("Attack", kClipLength);
        std::vector<engine::AnimationEvent> made;
        for (const ClipEvent& e : events) {
            engine::AnimationEvent event;
            event.functionName = e.name;
            event.time = e.time;
            made.push_back(std::move(event));
        }
        clip->SetEvents(std::move(made));
        TestPlayer* target = PlacePlayer(player);
        unit = MakeWithBrain<U>(at, parts, [&](U& u) {
            PlayAttackClipWhileShooting();
            engine::SceneObject* object = engine::SceneObject::Create("Weapon");
            object->GetTransform()->SetParent(u.GetTransform(), false);
            weapon = object->AddComponent<TestWeapon>();
            u.SetCurrentTarget(target);
        });
        T& action = Root<T>();
        action.Weapon = engine::Ref<Weapon>(weapon);
        action.WaitForEndOfAnimation = false;
        if (configure) configure(action);
        driver.Step();
        return action;
    }

    // Destroys the unit and the player character, for the next case of a table.
    void Discard() {
        engine::Object::Destroy(unit->GetSceneObject());
        if (level.player) engine::Object::Destroy(level.player->GetSceneObject());
        level.player = nullptr;
        driver.Step();
    }

    AvatarConfig& Avatar() const { return *unit->AvatarConfig(); }
    // The attack-start event with that time until its stop event.
    void AttackEvent(std::optional<float> time = std::nullopt) const { Avatar().AttackStarted().Dispatch(time); }
    bool Shooting() const { return animator->GetBool(Unit::Shoot); }
    engine::Vector3 Position() const { return unit->GetTransform()->Position(); }
    // Steps until `done` holds, at most `frames` frames; whether it came.
    bool RunUntil(const std::function<bool()>& done, int frames = 500) {
        for (int i = 0; i < frames && !done(); ++i) driver.Step();
        return done();
    }

    Unit* unit = nullptr;
    TestWeapon* weapon = nullptr;
    std::shared_ptr<engine::AnimationClip> clip;

private:
    // The attack slot holds the test's clip, entered while "Shoot" is on and left when it is off.
    void PlayAttackClipWhileShooting() {
        overrides->Set("DefaultAttack", clip);
        for (engine::AnimatorState& state : controller->Layers()[0].stateMachine.states) {
            if (state.name == "Idle")
                state.AddTransition("DefaultAttack").AddCondition(engine::AnimatorConditionMode::If, "Shoot");
            if (state.name == "DefaultAttack")
                state.AddTransition("Idle").AddCondition(engine::AnimatorConditionMode::IfNot, "Shoot");
        }
        animator->SetController(overrides);
    }
};

} // namespace quarnis::test
