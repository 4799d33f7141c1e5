/*
 * Runs a flamethrower through whole attacks and checks its flame length, the box and particles
 * that follow that length, and the effects a unit in the flame receives. MakeFlamethrower builds a
 * shooter with a nozzle and keeps the box, particle system and renderer in the fixture, where the
 * tests read them after Attack while stepping frames. FlameTarget writes down each effect with its
 * physics step, which lets a test prove that no step was left out.
 */
#include "combat/attack/Flamethrower.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A unit that records the effects it is given instead of running them.
class FlameTarget : public TestUnit {
public:
    struct Effect {
        long long step = 0;
        EffectType type = EffectType::Poison;
        float damage = 0.0f;
        float duration = 0.0f;
    };
    // The base version is not called, so an effect causes no damage of its own here and an entry
    // in hits could only come from a direct hit.
    void ApplyEffectAsTotal(EffectType type, float damage, float duration) override {
        effects.push_back({engine::Time::FixedStepCount(), type, damage, duration});
    }
    std::vector<Effect> effects;
};

class FlamethrowerTest : public ProjectileFixture {
protected:
    // Without a flame, particles and renderer stay null and the weapon's flameParticleSystem stays
    // unset, so such a test must not touch them.
    Flamethrower* MakeFlamethrower(bool withFlame = true) {
        Flamethrower* weapon = nullptr;
        shooter = MakeUnit([&](TestUnit& unit) {
            engine::SceneObject* nozzle = engine::SceneObject::Create("Nozzle");
            nozzle->GetTransform()->SetParent(unit.GetTransform(), false);
            // Gravity and forces do not move a kinematic body, so the nozzle stays where its
            // parent holds it.
            nozzle->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            box = nozzle->AddComponent<engine::BoxCollider2D>();
            // The width of 2 has to survive the attack, while the height is replaced by the
            // flame's length at each step.
            box->SetSize(engine::Vector2(2.0f, 0.0f));
            // Off at first, so that finding it enabled after Attack shows that the attack switched
            // it on.
            box->SetEnabled(false);
            weapon = nozzle->AddComponent<Flamethrower>();
            weapon->bcollider = box;
            weapon->collisionMask = engine::LayerMask(1 << UnitLayer);
            if (withFlame) {
                engine::SceneObject* flame = engine::SceneObject::Create("Flame");
                flame->GetTransform()->SetParent(nozzle->GetTransform(), false);
                particles = flame->AddComponent<engine::ParticleSystem>();
                renderer = flame->AddComponent<engine::ParticleSystemRenderer>();
                weapon->flameParticleSystem = particles;
            }
            unit.weapons.emplace_back(weapon);
        });
        // These 12 points are the damage expected later in each recorded effect.
        weapon->SetupWeapon(12.0f);
        return weapon;
    }
    engine::BoxCollider2D* box = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::ParticleSystemRenderer* renderer = nullptr;
};

TEST_F(FlamethrowerTest, TheFlameGrowsHoldsAndShrinksWithItsBoxScaleAndParticles) {
    Flamethrower* weapon = MakeFlamethrower();
    EXPECT_TRUE(box->IsTrigger());
    weapon->Attack(engine::Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_TRUE(weapon->IsAttacking());
    EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(particles->IsPlaying());

    std::vector<float> lengths;
    // The cap of 110 frames keeps an attack that never ends from hanging the test.
    for (int frame = 0; frame < 110 && weapon->IsAttacking(); ++frame) {
        Frames(1);
        const float length = weapon->FlameLength();
        lengths.push_back(length);
        // The length is stored before this exit, so the last entry is the 0 of the finished
        // attack. The relations below are checked only while the attack runs.
        if (!weapon->IsAttacking()) break;
        SCOPED_TRACE(frame);
        // Half the length as offset keeps the near edge at the nozzle. At length 10 the offset is
        // 5 and the box spans 0 to 10; the z scale is 1 + 10/20 = 1.5, the particle shape is 1 by
        // 10 and the renderer's length scale is 1.5 + 2.5 = 4.
        EXPECT_NEAR(box->Offset().y, length * 0.5f, 1e-4f);
        EXPECT_NEAR(box->Size().x, 2.0f, 1e-4f);
        EXPECT_NEAR(box->Size().y, length, 1e-4f);
        EXPECT_NEAR(weapon->GetTransform()->LocalScale().z, 1.0f + length / 20.0f, 1e-4f);
        EXPECT_NEAR(particles->Shape().scale.x, length / 10.0f, 1e-4f);
        EXPECT_NEAR(particles->Shape().scale.z, length, 1e-4f);
        EXPECT_NEAR(renderer->LengthScale(), 1.5f + 0.25f * length, 1e-4f);
    }
    const float dt = engine::Time::FixedDeltaTime();
    ASSERT_GE(lengths.size(), 100u);
    EXPECT_GT(lengths[5], 0.0f);
    EXPECT_LT(lengths[5], 10.0f) << "still growing";
    // Entry n - 1 belongs to frame n. At a step of 0.02 s these frames lie at 0.5, 1.0 and 1.48 s,
    // within the hold that lasts from 0.5 to 1.5 s.
    for (int frame : {25, 50, 74}) EXPECT_NEAR(lengths[static_cast<std::size_t>(frame - 1)], 10.0f, 1e-4f) << frame;
    EXPECT_LT(lengths[85], 10.0f) << "shrinking";
    EXPECT_NEAR(static_cast<float>(lengths.size()) * dt, 2.0f, 2.0f * dt) << "over after 0.5 + 1 + 0.5 s";
    EXPECT_FLOAT_EQ(lengths.back(), 0.0f);
    EXPECT_FALSE(weapon->IsAttacking());
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(FlamethrowerTest, ATargetInTheFlameBurnsAtEveryStepAndTakesNoDirectDamage) {
    Flamethrower* weapon = MakeFlamethrower();
    FlameTarget* target = Make<FlameTarget>();
    target->SetMaxHealth(100.0f);
    target->SetCurrentHealth(100.0f);
    target->GetSceneObject()->SetLayer(UnitLayer);
    // The target's box covers y from 2.5 to 3.5, so the flame reaches it once it is longer than
    // 2.5 and leaves it when it shrinks below that.
    target->GetTransform()->SetPosition(engine::Vector3(0.0f, 3.0f, 0.0f));
    target->GetSceneObject()->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
    // Stands in the line of the flame too, but on a layer that the weapon's mask leaves out.
    TestUnit* outsider = MakeTarget(engine::Vector3(0.0f, 4.0f, 0.0f), 100.0f, OtherLayer);

    weapon->Attack(engine::Vector3(0.0f, 5.0f, 0.0f));
    Frames(110);
    // The minimum keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(target->effects.size(), 20u);
    for (std::size_t i = 0; i < target->effects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(target->effects[i].type, EffectType::Fire);
        EXPECT_FLOAT_EQ(target->effects[i].damage, 12.0f);
        EXPECT_FLOAT_EQ(target->effects[i].duration, 2.0f);
        if (i > 0) {
            EXPECT_EQ(target->effects[i].step, target->effects[i - 1].step + 1) << "every step inside";
        }
    }
    EXPECT_TRUE(target->hits.empty());
    EXPECT_TRUE(outsider->hits.empty());
}

TEST_F(FlamethrowerTest, WithoutAFlameTheAttackEndsAtOnceWithAWarning) {
    Flamethrower* weapon = MakeFlamethrower(false);
    // Created after the weapon is built, so the single entry expected below comes from Attack.
    engine::LogCapture capture;
    weapon->Attack(engine::Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_FALSE(weapon->IsAttacking()) << "the attack task would wait for it for good";
    EXPECT_FALSE(box->Enabled());
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.Contains("'Nozzle' has no flame"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
