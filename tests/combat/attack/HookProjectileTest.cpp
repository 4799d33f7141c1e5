/*
 * Fires hooks in a simulated scene and checks how they come back, whom they pull and how their
 * chain is drawn. A test builds the template with UseHook, places a player or a wall where it
 * needs one, makes a shooter and fires straight up the y axis. Fire hands back the hook that
 * spawned, and stepping frames carries it to the next check. The player's controller is kept in
 * the fixture, so that a test can see the controls go off during a pull and come back after it.
 */
#include "combat/attack/HookProjectile.h"
#include "combat/units/PlayerController.h"

#include "tests/combat/support/ProjectileFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class HookProjectileTest : public ProjectileFixture {
protected:
    // The hook template, its chain a sprite 0.5 high with that local x scale; a trail keeps it a
    // second once its destruction began.
    void UseHook(float chainScaleX, bool hitPlayer) {
        projectileTemplate = MakeProjectileTemplate<HookProjectile>("Hook", 1.0f);
        auto* hook = projectileTemplate->GetComponent<HookProjectile>();
        engine::SceneObject* chain = engine::SceneObject::Create("Chain");
        chain->GetTransform()->SetParent(projectileTemplate->GetTransform(), false);
        chain->GetTransform()->SetLocalScale(engine::Vector3(chainScaleX, 1.0f, 1.0f));
        auto* sprite = chain->AddComponent<engine::SpriteRenderer>();
        sprite->SetSize(engine::Vector2(0.3f, 0.5f));
        hook->chain = sprite;
        hook->hitPlayer = hitPlayer;
        // The waiting times in the tests follow from this value: 70 % of 1 second is 0.7 s.
        hook->hookTime = 1.0f;
    }

    // Catches the projectile through the weapon's spawn signal while the attack runs. The result
    // is null when nothing spawned or when the projectile is not a hook.
    HookProjectile* Fire(RangedWeapon* weapon, engine::Vector3 towards) {
        AProjectile* shot = nullptr;
        const auto listener =
            base::signals::Signal<AProjectile*>::Callback::FromLambda([&shot](AProjectile* p) { shot = p; });
        weapon->ProjectileSpawned.AddListener(listener);
        weapon->Attack(towards);
        // The listener holds a reference to the local variable, so it has to go before this method
        // returns; otherwise the weapon's next shot would write to a dead variable.
        weapon->ProjectileSpawned.RemoveListener(listener);
        return dynamic_cast<HookProjectile*>(shot);
    }

    // The player character: a body, its controller and a collider on the unit layer, tagged "Player".
    TestPlayer* PlayerAt(engine::Vector3 at) {
        auto* made = Make<TestPlayer>({}, "Player");
        made->GetTransform()->SetPosition(at);
        made->GetSceneObject()->SetLayer(UnitLayer);
        auto* body = made->GetSceneObject()->AddComponent<engine::Rigidbody2D>();
        // A kinematic body does not fall and is not pushed by contacts, so a change of the
        // player's position comes from the pull.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        made->GetSceneObject()->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
        controls = made->GetSceneObject()->AddComponent<PlayerController>();
        made->SetMaxHealth(100.0f);
        made->SetCurrentHealth(100.0f);
        level.player = made;
        return made;
    }

    // Frames until the hook's retraction began; -1 when it never did.
    int FramesUntilRetracting(HookProjectile* hook, int limit = 60) {
        // A frame passes before the first check and the count starts at 1, so a retraction that
        // was found is above 0 and cannot be confused with the -1.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (hook->IsRetracting()) return i;
        }
        return -1;
    }

    // Null until PlayerAt has run; the tests that read it place the player first.
    PlayerController* controls = nullptr;
};

TEST_F(HookProjectileTest, AWallBringsTheHookBackWithoutPullingAndItEndsAtSeventyPercent) {
    UseHook(1.0f, false);
    // Five units beside the line of fire, so that a pull or a hit seen at the end could not be
    // explained by a contact.
    TestPlayer* player = PlayerAt(engine::Vector3(5.0f, 0.0f, 0.0f));
    MakeWall(engine::Vector3(0.0f, 3.0f, 0.0f), engine::Vector2(2.0f, 1.0f));
    RangedWeapon* weapon = MakeShooter();
    HookProjectile* hook = Fire(weapon, engine::Vector3(0.0f, 10.0f, 0.0f));
    ASSERT_NE(hook, nullptr);
    const engine::Vector3 start = hook->StartPosition();
    ASSERT_GT(FramesUntilRetracting(hook), 0);
    EXPECT_FALSE(hook->IsPulling());
    // The retraction runs on frames for hookTime; the hook ends once 70 % of it has passed.
    Frames(33);
    EXPECT_FALSE(hook->IsBeingDestroyed());
    const float away = hook->GetTransform()->Position().y - start.y;
    EXPECT_LT(away, 2.5f) << "on its way back";
    // With frames of 0.02 s the first 33 make 0.66 s and these bring it to 0.72 s, just past the
    // 0.7 s mark.
    Frames(3);
    EXPECT_TRUE(hook->IsBeingDestroyed());
    EXPECT_TRUE(controls->EnabledControls());
    EXPECT_NEAR(player->GetTransform()->Position().x, 5.0f, 1e-5f);
    EXPECT_TRUE(player->hits.empty());
}

TEST_F(HookProjectileTest, ThePlayerCharacterIsHitOnceWithoutKnockbackAndPulledWithItsControlsOff) {
    UseHook(1.0f, true);
    // Straight in the line of fire, so the first contact comes from the simulation and not from a
    // direct call.
    TestPlayer* player = PlayerAt(engine::Vector3(0.0f, 4.0f, 0.0f));
    RangedWeapon* weapon = MakeShooter();
    weapon->SetupWeapon(10.0f);
    HookProjectile* hook = Fire(weapon, engine::Vector3(0.0f, 10.0f, 0.0f));
    ASSERT_NE(hook, nullptr);
    const engine::Vector3 start = hook->StartPosition();
    ASSERT_GT(FramesUntilRetracting(hook), 0);
    ASSERT_EQ(player->hits.size(), 1u);
    // The flag is off in the hit alone. Were it cleared on the weapon's own attack info, later
    // shots would lose their knockback too.
    EXPECT_FALSE(player->hits[0].PerformKnockback());
    EXPECT_TRUE(weapon->AttackInfo().PerformKnockback()) << "the weapon's later shots keep their knockback";
    EXPECT_TRUE(hook->IsPulling());
    EXPECT_FALSE(controls->EnabledControls());
    // Taken once the retraction has begun, so that the later position is compared with the start
    // of the pull.
    const float before = player->GetTransform()->Position().y;

    // More contacts with the character during the pull deal nothing more.
    hook->OnHit(player->GetSceneObject()->GetComponent<engine::Collider2D>());
    EXPECT_EQ(player->hits.size(), 1u);

    Frames(20);
    const float during = player->GetTransform()->Position().y;
    EXPECT_LT(during, before) << "pulled towards the hook's start";
    EXPECT_GT(during, start.y);
    EXPECT_FALSE(controls->EnabledControls());
    // Together 40 frames, or 0.8 s at 0.02 s a frame, so the end of the hook at 0.7 s falls
    // between the two groups of checks.
    Frames(20);
    EXPECT_TRUE(hook->IsBeingDestroyed());
    EXPECT_FALSE(hook->IsPulling()) << "the pull stops with the hook";
    EXPECT_TRUE(controls->EnabledControls()) << "and the controls come back";
}

TEST_F(HookProjectileTest, ContactsAreStillHandledWhileTheHookIsBeingDestroyed) {
    UseHook(1.0f, true);
    // Away from the line of fire, so the single hit expected below is the one from the direct
    // OnHit call.
    TestPlayer* player = PlayerAt(engine::Vector3(6.0f, 0.0f, 0.0f));
    RangedWeapon* weapon = MakeShooter();
    weapon->SetupWeapon(10.0f);
    HookProjectile* hook = Fire(weapon, engine::Vector3(0.0f, 10.0f, 0.0f));
    Frames(2);
    // Starts the destruction by hand. The trail keeps the object for another second, and the
    // contact falls into that time.
    hook->PrepareDestroy();
    ASSERT_TRUE(hook->IsBeingDestroyed());
    hook->OnHit(player->GetSceneObject()->GetComponent<engine::Collider2D>());
    EXPECT_EQ(player->hits.size(), 1u);
    EXPECT_FALSE(controls->EnabledControls()) << "the pull began";
    // Longer than the trail's second: 60 frames of 0.02 s are 1.2 s.
    Frames(60);
    EXPECT_TRUE(controls->EnabledControls()) << "and ended";
}

TEST_F(HookProjectileTest, TheChainStretchesToTheShooterUnlessItsScaleIsZero) {
    struct Case {
        float scaleX;
        bool stretches;
    };
    for (const Case& c : {Case{0.5f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.scaleX);
        // One capture per case, so that the message about the zero scale is not counted in the
        // other case.
        engine::LogCapture logs;
        UseHook(c.scaleX, false);
        RangedWeapon* weapon = MakeShooter();
        HookProjectile* hook = Fire(weapon, engine::Vector3(0.0f, 10.0f, 0.0f));
        ASSERT_NE(hook, nullptr);
        Frames(5);
        const engine::Vector2 size = hook->chain->Size();
        // The sprite's width is in its own units, so a scale of 0.5 needs twice the distance: 3
        // units to the shooter take a width of 6. For a scale of 0 there is no such width; the
        // sprite then keeps its 0.3 and a message is logged.
        const float length = engine::Vector3::Distance(hook->GetTransform()->Position(), weapon->AttackRootPosition());
        EXPECT_TRUE(std::isfinite(size.x));
        // The width set in the last step, from where the hook was then: one step short.
        EXPECT_NEAR(size.x, c.stretches ? (length - 15.0f * 0.02f) / c.scaleX : 0.3f, 1e-3f);
        EXPECT_FLOAT_EQ(size.y, 0.5f);
        EXPECT_EQ(logs.Contains("local x scale of 0"), !c.stretches);
        // Clears this case's hook before the next case fires from a new shooter.
        weapon->BulletManager()->DestroyBullets();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
