#include "combat/units/Trap.h"

#include "tests/combat/support/UnitFixture.h"

#include "combat/units/SpriteTrapFadeOut.h"
#include "combat/units/TrapConfig.h"

#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace {

class TrapTest : public UnitFixture {
protected:
    // A trap on layer 8 whose avatar carries a trap config.
    Trap* MakeTrap(int passiveLayer) {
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

TEST_F(TrapTest, ASpriteTrapFadesOutWhenTheRoomIsCleared) {
    Trap* trap = MakeTrap(0);
    auto* sprite = trap->GetSceneObject()->AddComponent<engine::SpriteRenderer>();
    auto* fade = trap->GetSceneObject()->AddComponent<SpriteTrapFadeOut>();
    fade->sprite = sprite;
    trap->disableBehaviour = fade;
    driver.Step();
    level.levelCleared.Dispatch();
    driver.Run(5);
    EXPECT_GT(sprite->GetColor().a, 0.0f) << "still fading";
    EXPECT_LT(sprite->GetColor().a, 1.0f);
    driver.Run(8);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f) << "gone after 0.2 s";
}

} // namespace
} // namespace quarnis::test
