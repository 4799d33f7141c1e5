/*
 * Checks that the view of the invincibility shield keeps a sphere, a protective collider and a
 * particle effect in step with the shield ability. Tests put an ability into the list, load it,
 * build the view with MakeView and then switch the shield directly or let its own cycle do so. The
 * collider and the effect switch at once, while the sphere's scale takes 0.5 s, or five frames of
 * 0.1 s, to follow. Whether MakeView comes before or after the shield goes up matters: a view made
 * while it is up skips the fade.
 */
#include "runs/abilities/InvincibilityShieldController.h"

#include "runs/skills/HealBehaviour.h"
#include "runs/skills/InvincibilityShieldBehaviour.h"

#include "tests/runs/skills/AbilityFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace invincibility_shield_controller_test {

using namespace quarnis;
using quarnis::test::AbilityFixture;

// The shield ability (timeOff 3, timeOn 2) in the list, and a view on the player character whose
// sphere carries the protective collider and the effect; fades of 0.5 s.
class InvincibilityShieldControllerTest : public AbilityFixture {
protected:
    // The same stat object is kept in the fixture and in the ability, so a test can raise
    // `enabled` later and start the shield's cycle.
    InvincibilityShieldControllerTest() {
        shield = std::make_shared<InvincibilityShieldBehaviour>();
        enabled = Bool();
        shield->enabled = enabled;
        shield->timeOff = 3.0f;
        shield->timeOn = 2.0f;
    }

    // The batch lives until the return and so spans both the AddComponent of the view and the
    // assignments after it. The view needs these fields for its first look at the shield: tests
    // expect the right sphere and collider state straight after this call. The player must already
    // exist.
    InvincibilityShieldController* MakeView() {
        engine::ConstructionBatch batch;
        engine::SceneObject* sphereObject = engine::SceneObject::Create("Sphere");
        sphereObject->GetTransform()->SetParent(player->GetTransform(), false);
        collider = sphereObject->AddComponent<engine::CircleCollider2D>();
        effect = sphereObject->AddComponent<engine::ParticleSystem>();
        sphere = sphereObject->GetTransform();
        // The view sits on the player's object while the collider and effect sit on the sphere's,
        // so destroying the view leaves them alive to be checked.
        view = player->GetSceneObject()->AddComponent<InvincibilityShieldController>();
        view->sphere = sphere;
        view->protectiveCollider = collider;
        view->effect = effect;
        view->fadeInTime = 0.5f;
        view->fadeOutTime = 0.5f;
        return view;
    }

    bool SphereShown() const { return sphere->GetSceneObject()->ActiveSelf(); }
    // Reads x alone and takes it for the size of the whole sphere.
    float Scale() const { return sphere->LocalScale().x; }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) driver.Step(dt);
    }

    std::shared_ptr<InvincibilityShieldBehaviour> shield;
    std::shared_ptr<quarnis::test::TestBoolStat> enabled;
    InvincibilityShieldController* view = nullptr;
    engine::Transform* sphere = nullptr;
    engine::Collider2D* collider = nullptr;
    engine::ParticleSystem* effect = nullptr;
};

TEST_F(InvincibilityShieldControllerTest, CreatedWhileTheShieldIsUpItShowsTheSphereAtFullSizeAtOnce) {
    Ability(shield);
    Load();
    // Raised before the view exists, so there is no change for the view to hear; it has to read
    // the state the shield is already in.
    shield->SetActive(true);
    MakeView();

    EXPECT_EQ(view->AbilityBehaviour(), shield);
    EXPECT_TRUE(SphereShown());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(view->IsFading()) << "no tween";
    EXPECT_TRUE(collider->Enabled());
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(InvincibilityShieldControllerTest, GoingDownTheColliderGoesOffAtOnceAndTheSphereHidesWhenItsFadeEnds) {
    Ability(shield);
    Load();
    shield->SetActive(true);
    MakeView();

    shield->SetActive(false);
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(view->IsFading());
    // 0.2 s of the 0.5 s fade: the sphere must still be shown with a scale strictly between 0 and
    // 1. Four more frames bring it to 0.6 s, past the end.
    Frames(2);
    EXPECT_TRUE(SphereShown()) << "still fading";
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_LT(Scale(), 1.0f);
    Frames(4);
    EXPECT_FALSE(SphereShown());
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(InvincibilityShieldControllerTest, ComingUpDuringTheFadeOutKillsItSoTheSphereStaysShown) {
    Ability(shield);
    Load();
    shield->SetActive(true);
    MakeView();
    shield->SetActive(false);
    // Stops 0.2 s into the fade-out, with 0.3 s left in which it could still hide the sphere.
    Frames(2);

    shield->SetActive(true);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_TRUE(effect->IsPlaying());
    // One second is longer than both the rest of the fade-out and a full fade-in, so a fade-out
    // left running would have hidden the sphere by now.
    Frames(10);
    EXPECT_TRUE(SphereShown()) << "the fade-out never completed";
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(view->IsFading());
}

// The view follows the shield's own cycle: down for timeOff, then it fades in.
TEST_F(InvincibilityShieldControllerTest, TheSphereFadesInWhenTheCycleRaisesTheShield) {
    Ability(shield);
    Load();
    MakeView();
    EXPECT_FALSE(SphereShown());
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(collider->Enabled());

    Skill([this] { enabled->SetModifier("Skill", true); });
    // 2.9 s, just short of the 3 s of timeOff. The next two frames reach 3.1 s, so the test does
    // not depend on how the summed 0.1 s steps round at exactly 3 s.
    Frames(29);
    EXPECT_FALSE(SphereShown());
    Frames(2);
    EXPECT_TRUE(SphereShown());
    EXPECT_TRUE(collider->Enabled());
    // Brings the time to 3.8 s: the fade-in that began near 3 s is over by about 3.5 s, and the
    // shield stays up until about 5 s.
    Frames(7);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// Without a shield ability (or without the ability service) the view stays hidden with its collider
// off, and says so once.
TEST_F(InvincibilityShieldControllerTest, WithoutAShieldAbilityTheViewStaysHiddenWithItsColliderOffAndWarnsOnce) {
    struct Case {
        std::string name;
        bool service;
    };
    // Another ability fills the list, so the first case is a loaded list that lacks a shield and
    // not an empty one.
    Ability(std::make_shared<HealBehaviour>(), "Heal");
    Load();
    // The order matters: the second case destroys the ability service for good, so the case that
    // needs it has to come first.
    for (const Case& c : {Case{"a list without a shield", true}, Case{"no ability service", false}}) {
        SCOPED_TRACE(c.name);
        if (!c.service) engine::Object::DestroyImmediate(abilities->GetSceneObject());
        // Opened before MakeView because the warning is logged while the view starts. Each case
        // has its own capture and counts from zero.
        engine::LogCapture capture;
        MakeView();
        EXPECT_EQ(view->AbilityBehaviour(), nullptr);
        EXPECT_FALSE(SphereShown());
        EXPECT_EQ(Scale(), 0.0f);
        EXPECT_FALSE(collider->Enabled());
        EXPECT_FALSE(effect->IsPlaying());
        EXPECT_EQ(capture.Count(InvincibilityShieldController::MissingShieldWarning), 1u);
        // Further frames must not add to the count: the view does not look for the shield and warn
        // again on each update.
        Frames(5);
        EXPECT_EQ(capture.Count(InvincibilityShieldController::MissingShieldWarning), 1u);
        // The sphere hangs on the player, not on the view, so both are removed before the next
        // case builds its own pair.
        engine::Object::DestroyImmediate(sphere->GetSceneObject());
        engine::Object::DestroyImmediate(view);
    }
}

TEST_F(InvincibilityShieldControllerTest, ADestroyedViewNoLongerFollowsTheShield) {
    Ability(shield);
    Load();
    MakeView();
    engine::Object::DestroyImmediate(view);

    // The shield outlives the view. A listener left behind would show the sphere or switch the
    // collider on here.
    shield->SetActive(true);
    Frames(10);
    EXPECT_FALSE(SphereShown());
    EXPECT_FALSE(collider->Enabled());
}

} // namespace invincibility_shield_controller_test
