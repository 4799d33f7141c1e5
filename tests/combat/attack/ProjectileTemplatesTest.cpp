/*
 * Loads a shot template from a data file and checks that its values arrive and take effect in
 * flight. The instance is first searched for its held ricochet modifier, then becomes the
 * fixture's own projectile template, from which a weapon fires a weaving shot.
 */
#include "combat/attack/ModifierHolder.h"
#include "combat/attack/RicochetModifier.h"
#include "combat/attack/SineProjectile.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/assets/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ProjectileTemplatesTest : public ProjectileFixture {};

TEST_F(ProjectileTemplatesTest, AShotTemplateFromDataCarriesItsKindsFieldsAndAHeldModifier) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/attack");
    const auto original = engine::Resources::Load<engine::Template>("BouncingShot");
    ASSERT_NE(original, nullptr);
    engine::SceneObject* shot = engine::Instantiate(original);
    const auto* holder = shot->GetComponent<ModifierHolder>();
    ASSERT_NE(holder, nullptr);
    const auto* ricochet = dynamic_cast<const RicochetModifier*>(holder->HitModifier());
    ASSERT_NE(ricochet, nullptr);
    EXPECT_EQ(ricochet->MaxReflections(), 2);
    EXPECT_FLOAT_EQ(ricochet->DamageReductionPercentage(), 25.0f);
    EXPECT_FLOAT_EQ(ricochet->DistanceThreshold(), 4.0f);

    // Fired from a weapon, the weaving shot flies by its own values.
    projectileTemplate = shot;
    RangedWeapon* weapon = MakeShooter();
    const engine::Vector3 start = weapon->AttackRootFloorPosition();
    AProjectile* fired = nullptr;
    const auto listener =
        base::signals::Signal<AProjectile*>::Callback::FromLambda([&fired](AProjectile* p) { fired = p; });
    // The fired shot is caught through this signal, so the listener has to be in place before the
    // attack.
    weapon->ProjectileSpawned.AddListener(listener);
    weapon->Attack(start + engine::Vector3(0.0f, 10.0f, 0.0f));
    auto* sine = dynamic_cast<SineProjectile*>(fired);
    ASSERT_NE(sine, nullptr);
    ASSERT_NE(sine->Collider(), nullptr) << "its relay was found";
    Frames(20);
    // Twenty steps of 0.02 s at 12 units per second move the centre line by 4.8. The amplitude
    // grows by 0.05 a step to 1.0, and the shot strays from the line by at most half of that.
    EXPECT_NEAR(sine->CentreLine().y - start.y, 20.0f * 12.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(sine->Amplitude(), 20.0f * 0.05f, 1e-4f);
    EXPECT_LE(std::abs(sine->GetTransform()->Position().x - start.x), 0.5f + 1e-4f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
