/*
 * Exercises a shield from its first frame through hits to breaking and being raised again. The
 * fixture puts the shield component on a unit and its visual, which also carries the collider, on
 * a child object. Tests set the starting state through that builder, step a frame so the shield
 * can come up, then compare protection, collider, scale and durability.
 */
#include "combat/units/ShieldController.h"

#include "tests/combat/support/UnitFixture.h"

#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ShieldControllerTest : public UnitFixture {
protected:
    // A shield on a unit of 40 health with its visual (and collider) as a child, before its first frame.
    ShieldController* MakeShield(bool enabledOnStart, bool damageable, float durability) {
        unit = MakeUnitWithHealth(40.0f);
        visual = engine::SceneObject::Create("Shield");
        visual->GetTransform()->SetParent(unit->GetTransform(), false);
        collider = visual->AddComponent<engine::CircleCollider2D>();
        auto* shield = unit->GetSceneObject()->AddComponent<ShieldController>();
        shield->ShieldParent = visual;
        shield->MaxSize = engine::Vector3(2.0f, 2.0f, 2.0f);
        shield->_enabledOnStart = enabledOnStart;
        shield->_isDamageable = damageable;
        shield->CurrentDurability = durability;
        return shield;
    }

    // Each call of the builder overwrites these three, so inside a loop they refer to the latest
    // shield only.
    TestUnit* unit = nullptr;
    engine::SceneObject* visual = nullptr;
    engine::Collider2D* collider = nullptr;
};

TEST_F(ShieldControllerTest, ItsFirstFrameRaisesItWhenEnabledOnStart) {
    for (bool onStart : {true, false}) {
        ShieldController* shield = MakeShield(onStart, true, 10.0f);
        driver.Step();
        EXPECT_EQ(shield->IsProtecting(), onStart);
        EXPECT_EQ(collider->Enabled(), onStart);
    }
}

TEST_F(ShieldControllerTest, TheRaisedVisualGrowsToItsFullSizeAfterADelay) {
    MakeShield(true, true, 10.0f);
    // Starting from zero scale makes the wait visible: a visual already at full size would hide
    // when the growth begins.
    visual->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    driver.Step();
    // At 0.02 s a frame, the step and these 20 frames make at most 0.42 s, short of the 0.5 s
    // wait. The 60 frames that follow add 1.2 s, enough for the rest of the wait and the growth.
    driver.Run(20);
    EXPECT_EQ(visual->GetTransform()->LocalScale(), engine::Vector3::Zero()) << "still waiting 0.5 s";
    driver.Run(60);
    EXPECT_EQ(visual->GetTransform()->LocalScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(ShieldControllerTest, HitsLowerTheDurabilityUntilOneReachesIt) {
    struct Case {
        bool damageable;
        float durability;
        float damage;
        float left;
        float returned;
        bool protecting;
    };
    // A damageable shield returns the durability it has left: 10 hit by 4 gives 6, and 10 hit by
    // 25 stops at 0 without reporting the excess 15. One that is not damageable keeps its
    // durability, returns 0 and protects even at durability 0, so a returned 0 alone does not mean
    // that the shield broke.
    const std::vector<Case> cases{
        {true, 10.0f, 4.0f, 6.0f, 6.0f, true},   {true, 10.0f, 10.0f, 0.0f, 0.0f, false},
        {true, 10.0f, 25.0f, 0.0f, 0.0f, false}, {false, 0.0f, 25.0f, 0.0f, 0.0f, true},
        {false, 7.0f, 3.0f, 7.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        ShieldController* shield = MakeShield(true, c.damageable, c.durability);
        driver.Step();
        EXPECT_FLOAT_EQ(shield->TakeDamage(c.damage), c.returned) << c.damage;
        EXPECT_FLOAT_EQ(shield->CurrentDurability, c.left) << c.damage;
        EXPECT_EQ(shield->IsProtecting(), c.protecting) << c.damage;
        EXPECT_EQ(collider->Enabled(), c.protecting) << "a broken shield switches its collider off";
    }
}

TEST_F(ShieldControllerTest, ABrokenShieldRaisedAgainDoesNotProtect) {
    ShieldController* shield = MakeShield(true, true, 5.0f);
    driver.Step();
    shield->TakeDamage(5.0f);
    // Raising it does not restore durability, which is still 0 after the hit.
    shield->UpdateShieldState(true);
    EXPECT_FALSE(shield->IsProtecting());
    // Writing the durability is enough, with no further state update: protection is judged by the
    // value at the time of asking.
    shield->CurrentDurability = 5.0f;
    EXPECT_TRUE(shield->IsProtecting());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
