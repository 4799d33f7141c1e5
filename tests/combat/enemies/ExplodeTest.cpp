/*
 * Plays an exploding attack in two steps: the attack event makes the unit untargetable and hides
 * its health bar while it still lives, and the end of the performance kills it with a hit equal to
 * its full health of 40. The unit must stay alive between the two.
 */
#include "combat/enemies/Explode.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ExplodeTest : public AttackActionFixture {
protected:
    ExplodeTest() { unitData->health = 40.0f; }
};

TEST_F(ExplodeTest, TheAttackEventHidesTheUnitAndTheEndBlowsItUp) {
    Start<Explode>({2.5f, 2.5f, 0.0f}, {5.5f, 2.5f, 0.0f});
    auto* self = static_cast<TestUnit*>(unit);
    engine::SceneObject* barObject = engine::SceneObject::Create("Bar");
    auto* bar = barObject->AddComponent<FakeHealthBar>();
    bar->HealthBarGOField = barObject;
    self->healthBar = bar;
    self->SetMaxHealth(40.0f);
    self->SetCurrentHealth(40.0f);
    ASSERT_TRUE(self->CanBeTargeted());

    AttackEvent();
    EXPECT_FALSE(self->CanBeTargeted());
    EXPECT_FALSE(barObject->ActiveSelf());
    EXPECT_EQ(weapon->shots.size(), 1u) << "the attack goes on as the base's";
    EXPECT_FALSE(self->IsDead());

    // Cleared here so that the later check for an empty list speaks only of the explosion, not of
    // numbers shown earlier in the attack.
    messages.numbers.clear();
    Avatar().PerformStopped().Dispatch();
    EXPECT_TRUE(self->IsDead());
    ASSERT_FALSE(self->hits.empty());
    EXPECT_FLOAT_EQ(self->hits.back().info.Damage(), 40.0f);
    EXPECT_FALSE(self->hits.back().info.PerformKnockback());
    EXPECT_TRUE(messages.numbers.empty()) << "no damage number";
    EXPECT_FALSE(self->ShouldAnimDeath());
    EXPECT_TRUE(self->ExcludeFromLifeSteal());
    driver.Run(3);
    EXPECT_FALSE(Shooting());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
