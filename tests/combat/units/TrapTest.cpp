/*
 * Covers a trap's delayed start, its refusal to be targeted, its layer switching and its fade-out
 * when the level is cleared. Layer changes enter through the config on the avatar child, as an
 * animation would trigger them, and act on the trap's own object. The fade is driven by the
 * level's signal and measured frame by frame.
 */
#include "combat/units/Trap.h"

#include "tests/combat/support/UnitFixture.h"

#include "combat/units/SpriteTrapFadeOut.h"
#include "combat/units/TrapConfig.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TrapTest : public UnitFixture {
protected:
    // A trap on layer 8 whose avatar carries a trap config.
    Trap* MakeTrap(int passiveLayer) {
        // The batch stays open until the function returns, so the config and passive layer are
        // assigned while the trap is still under construction.
        engine::ConstructionBatch batch;
        engine::SceneObject* body = engine::SceneObject::Create("Trap");
        body->SetLayer(8);
        engine::SceneObject* avatarObject = engine::SceneObject::Create("Avatar");
        avatarObject->GetTransform()->SetParent(body->GetTransform(), false);
        config = avatarObject->AddComponent<TrapConfig>();
        auto* trap = body->AddComponent<Trap>();
        trap->avatarConfig = config;
        trap->passiveLayer = passiveLayer;
        return trap;
    }

    TrapConfig* config = nullptr;
};

TEST_F(TrapTest, ItsStartIsDelayedByItsShareOfACycle) {
    Trap* trap = MakeTrap(0);
    trap->approxCycleDuration = 4.0f;
    trap->SetCycleOffset(0.25f);
    trap->SetBaseStartDelay(1.0f);
    // The base delay plus the offset's share of the cycle: 1 + 0.25 × 4 = 2.
    EXPECT_FLOAT_EQ(trap->TotalDelayedStart(), 2.0f);
}

TEST_F(TrapTest, ATrapIsNeverTargetable) {
    Trap* trap = MakeTrap(0);
    trap->SetCanBeTargeted(true);
    EXPECT_FALSE(trap->CanBeTargeted());
}

TEST_F(TrapTest, ItsAnimationSwitchesItsLayerOnlyWithAPassiveLayer) {
    struct Case {
        int passiveLayer;
        int afterStart, active, passive;
    };
    // A passive layer of 0 means no switching, so the trap stays on 8 throughout. With 9 it starts
    // out passive on 9, returns to its original 8 when active and goes back to 9 when passive.
    for (const Case& c : {Case{0, 8, 8, 8}, Case{9, 9, 8, 9}}) {
        Trap* trap = MakeTrap(c.passiveLayer);
        driver.Step();
        EXPECT_EQ(trap->GetSceneObject()->Layer(), c.afterStart) << c.passiveLayer;
        config->SetAsActiveByAnim();
        EXPECT_EQ(trap->GetSceneObject()->Layer(), c.active) << c.passiveLayer;
        config->SetAsPassiveByAnim();
        EXPECT_EQ(trap->GetSceneObject()->Layer(), c.passive) << c.passiveLayer;
    }
}

TEST_F(TrapTest, ThePhysicsSeesALayerChangeOnlyAfterTheNextStep) {
    engine::Collider2D* collider = nullptr;
    {
        // This outer batch also takes in the collider, which is added after MakeTrap has closed
        // its own, and it ends before the first step.
        engine::ConstructionBatch batch;
        Trap* trap = MakeTrap(9);
        collider = trap->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
    }
    const engine::Vector2 at(0.0f, 0.0f);
    // The mask has a single bit set, such as 1 << 9 = 512, so a hit proves which layer the physics
    // has the collider on.
    auto onLayer = [&](int layer) { return engine::Physics2D::OverlapPoint(at, 1 << layer); };
    // The first step lets the trap's start move it to layer 9; the second lets the physics take
    // that change over.
    driver.Step();
    driver.Step();
    ASSERT_EQ(onLayer(9), collider) << "passive after its start";
    ASSERT_EQ(onLayer(8), nullptr);

    struct Case {
        bool active;
        int from, to;
    };
    // The order matters: the second case starts from layer 8, where the first one left the trap.
    for (const Case& c : {Case{true, 9, 8}, Case{false, 8, 9}}) {
        SCOPED_TRACE(c.active ? "active" : "passive");
        if (c.active)
            config->SetAsActiveByAnim();
        else
            config->SetAsPassiveByAnim();
        EXPECT_EQ(onLayer(c.from), collider) << "not before the step";
        EXPECT_EQ(onLayer(c.to), nullptr);
        driver.Step();
        EXPECT_EQ(onLayer(c.to), collider);
        EXPECT_EQ(onLayer(c.from), nullptr);
    }
}

TEST_F(TrapTest, ASpriteTrapFadesOutInOutQuadOverAFifthOfASecondWhenTheRoomIsCleared) {
    Trap* trap = MakeTrap(0);
    auto* sprite = trap->GetSceneObject()->AddComponent<engine::SpriteRenderer>();
    auto* fade = trap->GetSceneObject()->AddComponent<SpriteTrapFadeOut>();
    fade->sprite = sprite;
    trap->disableBehaviour = fade;
    driver.Step();
    level.levelCleared.Dispatch();
    std::vector<float> alphas;
    // 15 frames cover 0.3 s, leaving some to record after the 0.2 s fade has ended.
    for (int frame = 0; frame < 15; ++frame) {
        driver.Step();
        alphas.push_back(sprite->GetColor().a);
    }
    // Frames of 0.02 s: the curve's midpoint (alpha 0.5) comes 0.1 s after the fade began, and the
    // frames around it show its shape (in-out-quad is 0.32 of the way at 0.08 s; a linear fade 0.4).
    const int frames = static_cast<int>(alphas.size());
    // The midpoint is searched for, so the test does not depend on the exact frame in which the
    // fade begins.
    int mid = 0;
    while (mid < frames && std::abs(alphas[mid] - 0.5f) > 1e-3f) ++mid;
    // Keeps every index from mid − 2 to mid + 5 inside the list, and also fails when the search
    // ran to the end without a match.
    ASSERT_TRUE(mid >= 2 && mid + 5 < frames) << "no midpoint among the frames";
    using platform::tween::Ease;
    for (int offset : {-2, -1, 1, 2}) {
        const float elapsed = 0.1f + 0.02f * static_cast<float>(offset);
        // One frame after the midpoint, 0.12 s is 0.6 of the fade: the curve stands at 1 − 2 ×
        // 0.4² = 0.68 and alpha at 0.32.
        EXPECT_NEAR(alphas[mid + offset], 1.0f - platform::tween::Evaluate(Ease::InOutQuad, elapsed, 0.2f), 1e-3f)
            << offset;
    }
    // At 0.18 s the curve has reached 0.98, which leaves an alpha of about 0.02; one frame later
    // it is 0.
    EXPECT_GT(alphas[mid + 4], 0.0f) << "still fading";
    EXPECT_FLOAT_EQ(alphas[mid + 5], 0.0f) << "gone after 0.2 s";
    EXPECT_FLOAT_EQ(alphas.back(), 0.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
