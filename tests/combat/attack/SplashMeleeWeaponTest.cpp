/*
 * Swings a melee weapon that hits through a trigger box and checks when the box is on, whom it
 * hits, what its modifiers receive and which effects go with it. A swing leads from Attack,
 * through an optional wind-up, to the open area, and ends by itself or, when so configured, at
 * StopAttack. Time passes through the frames each test runs, so the checks are placed before and
 * after known points of the swing. The claw hangs under a unit, whose death signal also affects
 * the swing.
 */
#include "combat/attack/SplashMeleeWeapon.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "combat/units/IGameLevelManager.h"

#include "engine/core/Time.h"
#include "engine/render/CameraShake.h"
#include "engine/render/CameraShakePreset.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Counts the contacts it is asked about and what the attack carried then.
class CountingModifier : public HitModifier {
public:
    using HitModifier::ModifyHit;
    void ModifyHit(engine::Collider2D*, quarnis::AttackInfo& attackInfo) override {
        ++calls;
        // The style is copied during the call, since the reference need not stay valid or
        // unchanged afterwards.
        styles.push_back(attackInfo.AttackStyle());
    }
    int calls = 0;
    std::vector<AttackStyle> styles;
};

class SplashMeleeWeaponTest : public ProjectileFixture {
protected:
    // A claw whose area is a 2 × 2 box right ahead of the unit, on a kinematic body.
    SplashMeleeWeapon* MakeClaw(const std::function<void(SplashMeleeWeapon&)>& configure = {}) {
        // The claw is put together inside the callback, so its area, mask and test settings are in
        // place before MakeUnit returns. SetupWeapon follows with the damage of 10 that the boost
        // test builds on.
        SplashMeleeWeapon* claw = nullptr;
        shooter = MakeUnit([&](TestUnit& unit) {
            engine::SceneObject* object = engine::SceneObject::Create("Claw");
            object->GetTransform()->SetParent(unit.GetTransform(), false);
            object->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 2.0f, 0.0f));
            object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            // Kept in the fixture so that tests can watch the collider directly; a further
            // MakeClaw call replaces it with the new claw's box.
            area = object->AddComponent<engine::BoxCollider2D>();
            area->SetSize(engine::Vector2(2.0f, 2.0f));
            claw = object->AddComponent<SplashMeleeWeapon>();
            claw->splashArea = area;
            claw->collisionMask = engine::LayerMask(1 << UnitLayer);
            if (configure) configure(*claw);
            unit.weapons.emplace_back(claw);
        });
        claw->SetupWeapon(10.0f);
        return claw;
    }
    // Centre of the claw's box for a unit at the origin: the box is 2 wide and sits 2 ahead, so it
    // covers y from 1 to 3 and x from -1 to 1.
    engine::Vector3 Inside() const { return engine::Vector3(0.0f, 2.0f, 0.0f); }
    engine::Vector3 Outside() const { return engine::Vector3(20.0f, 20.0f, 0.0f); }
    // Adding 0.5 rounds to the nearest frame. With a step of 0.02 s, 0.1 s is 5 frames; a quotient
    // just below 5 would otherwise be cut to 4.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / engine::Time::FixedDeltaTime() + 0.5f)); }

    engine::BoxCollider2D* area = nullptr;
};

TEST_F(SplashMeleeWeaponTest, TheAreaIsOffUntilTheSwingAndTheFirstOfTwoUnitsEnteringTogetherIsTheOnlyOneHit) {
    SplashMeleeWeapon* claw = MakeClaw();
    EXPECT_FALSE(area->Enabled());
    EXPECT_TRUE(area->IsTrigger());
    EXPECT_EQ(claw->AttackInfo().AttackStyle(), AttackStyle::Melee);
    TestUnit* first = MakeTarget(Inside());
    TestUnit* second = MakeTarget(Outside());

    claw->Attack(Inside());
    EXPECT_TRUE(claw->IsAttacking());
    Seconds(0.1f);
    ASSERT_EQ(first->hits.size(), 1u);
    // Moved into the box 0.1 s after the attack began, when the claw has already hit the first
    // unit and is pausing.
    second->GetTransform()->SetPosition(Inside());
    Seconds(0.3f);
    EXPECT_TRUE(second->hits.empty()) << "entering during the weapon's pause is not retried";
    // By now 0.7 s have passed since Attack, and the swing must have ended and switched its area
    // off without a StopAttack call.
    Seconds(0.3f);
    EXPECT_FALSE(claw->IsAttacking());
    EXPECT_FALSE(area->Enabled());

    // After the pause the next swing hits again.
    claw->Attack(Inside());
    Seconds(0.1f);
    // Both units now stand in the box and either may be the one hit, so the sum is checked: one
    // hit from the first swing and exactly one more from the second.
    EXPECT_EQ(first->hits.size() + second->hits.size(), 2u);
}

TEST_F(SplashMeleeWeaponTest, EachHitBoostsOnlyItsOwnCopyOfTheAttack) {
    SplashMeleeWeapon* claw = MakeClaw([](SplashMeleeWeapon& w) {
        auto boost = std::make_shared<AttackBoostModifier>();
        boost->damageIncrementPercentage = 50.0f;
        w.hitModifiers.push_back(boost);
    });
    TestUnit* target = MakeTarget(Inside());
    for (int swing = 0; swing < 2; ++swing) {
        claw->Attack(Inside());
        // Longer than a whole swing, which is over within 0.7 s, so the second Attack starts a new
        // one.
        Seconds(0.8f);
    }
    // Base 10 plus 50 percent gives 15 each time. A boost written into the weapon's own attack
    // would carry over, raising the second hit and leaving its additive damage above zero.
    ASSERT_EQ(target->hits.size(), 2u);
    EXPECT_FLOAT_EQ(target->hits[0].info.Damage(), 15.0f);
    EXPECT_FLOAT_EQ(target->hits[1].info.Damage(), 15.0f);
    EXPECT_FLOAT_EQ(claw->AttackInfo().AdditiveDamage(), 0.0f);
}

TEST_F(SplashMeleeWeaponTest, OnlyModifiersRunsTheModifiersAndDealsNoDamage) {
    auto counting = std::make_shared<CountingModifier>();
    SplashMeleeWeapon* claw = MakeClaw([&](SplashMeleeWeapon& w) {
        w.onlyModifiers = true;
        w.hitModifiers.push_back(counting);
    });
    TestUnit* target = MakeTarget(Inside());
    claw->Attack(Inside());
    Seconds(0.6f);
    // The unit stays in the box for the whole 0.6 s, so a count of one means that the modifiers
    // run once for the contact and not at each step.
    EXPECT_EQ(counting->calls, 1);
    EXPECT_EQ(counting->styles, std::vector<AttackStyle>{AttackStyle::Melee});
    EXPECT_TRUE(target->hits.empty());
}

TEST_F(SplashMeleeWeaponTest, AnExternallyStoppedSwingShakesTheCameraAndKeepsItsAreaOnUntilStopAttack) {
    auto* shaker = engine::SceneObject::Create("Camera")->AddComponent<engine::CameraShake>();
    // The shaker is handed over through the level, so it has to be set before the swing begins.
    level.shaker = shaker;
    const auto preset = engine::CameraShakePreset::Create("Slam", 0.2f, 0.1f, 10.0f);
    SplashMeleeWeapon* claw = MakeClaw([&](SplashMeleeWeapon& w) {
        w.stopCalledExternally = true;
        w.timeBeforeAttack = 0.1f;
        w.shakeCamera = true;
        w.cameraShakePreset = preset;
    });
    claw->Attack(Inside());
    // The wind-up of 0.1 s lasts several frames, so after one frame neither the area nor the shake
    // may have started.
    Frames(1);
    EXPECT_FALSE(area->Enabled()) << "the wind-up";
    EXPECT_TRUE(shaker->Records().empty());
    // Far longer than an ordinary swing, so an area still on after this shows that no timer ends
    // it when stopCalledExternally is set.
    Seconds(2.0f);
    EXPECT_TRUE(area->Enabled());
    ASSERT_EQ(shaker->Records().size(), 1u) << "when the area comes on";
    EXPECT_EQ(shaker->Records()[0].preset, preset);
    EXPECT_TRUE(claw->IsAttacking());
    // Takes effect at once: the area and the attacking state are checked without running another
    // frame.
    claw->StopAttack();
    EXPECT_FALSE(area->Enabled());
    EXPECT_FALSE(claw->IsAttacking());
}

TEST_F(SplashMeleeWeaponTest, TheOwnersDeathLeavesTheAreaAsItWas) {
    SplashMeleeWeapon* claw = MakeClaw();
    claw->Attack(Inside());
    // Two frames are enough for the area to come on and too few for the swing to end.
    Frames(2);
    ASSERT_TRUE(area->Enabled());
    shooter->UnitPreparedToDie.Dispatch();
    // An undisturbed swing would be over within 0.7 s. The area is still on after a full second,
    // so what would have switched it off no longer runs after the owner's death.
    Seconds(1.0f);
    EXPECT_TRUE(area->Enabled());
}

TEST_F(SplashMeleeWeaponTest, ACopiedEffectTakesTheRootsRotationOrTheRunsWorldUpRotation) {
    engine::SceneObject* effect = engine::SceneObject::Create("Slash");
    effect->AddComponent<engine::ParticleSystem>();
    struct Case {
        bool applyEffectRotation;
        engine::Quaternion expected;
    };
    const engine::Quaternion rootRotation = engine::Quaternion::Euler(0.0f, 0.0f, 40.0f);
    for (const Case& c : {Case{true, rootRotation}, Case{false, IGameLevelManager::WorldUpRotation}}) {
        SCOPED_TRACE(c.applyEffectRotation);
        SplashMeleeWeapon* claw = MakeClaw([&](SplashMeleeWeapon& w) {
            w.attackEffect = effect;
            w.instantiateEffect = true;
            w.applyEffectRotation = c.applyEffectRotation;
        });
        // The claw is turned before Attack, because the copy is placed and rotated during that
        // call.
        claw->GetTransform()->SetRotation(rootRotation);
        // The template has a particle system too, and so may the copy of an earlier case, so the
        // test compares counts before and after instead of expecting one.
        const std::size_t before = engine::SceneObject::FindObjectsOfType<engine::ParticleSystem>(true).size();
        claw->Attack(Inside());
        const std::vector<engine::ParticleSystem*> all =
            engine::SceneObject::FindObjectsOfType<engine::ParticleSystem>(true);
        ASSERT_EQ(all.size(), before + 1);
        // Takes the newest particle system to be the last in the list; the count check above
        // ensures that there is exactly one new one.
        engine::ParticleSystem* copy = all.back();
        EXPECT_TRUE(copy->IsPlaying());
        const engine::Quaternion rotation = copy->GetTransform()->Rotation();
        // A quaternion and its negation describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(rotation, c.expected)), 1.0f, 1e-4f);
        EXPECT_NEAR((copy->GetTransform()->Position() - claw->GetTransform()->Position()).Magnitude(), 0.0f, 1e-4f);
        // The copy becomes a sibling of the unit, not a child of the claw, so it does not follow
        // the claw's later movement.
        EXPECT_EQ(copy->GetTransform()->Parent(), shooter->GetTransform()->Parent());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
