/*
 * Enables a swaying component that shakes another object's rotation, and follows it through a full
 * run and through one cut short. Enabling starts the shake, and it ends by itself after ten
 * seconds or at once when the component is disabled.
 */
#include "combat/enemies/ZigZagMovement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ZigZagMovementTest = engine::test::EngineTest;

TEST_F(ZigZagMovementTest, ItShakesItsObjectForTenSecondsWhileEnabled) {
    engine::SceneObject* body = engine::SceneObject::Create("Body");
    auto* sway = engine::SceneObject::Create("Enemy")->AddComponent<ZigZagMovement>();
    // Off while its target is assigned, so that the shake starts with obj already set.
    sway->SetEnabled(false);
    sway->obj = body->GetTransform();
    sway->SetEnabled(true);
    EXPECT_TRUE(sway->IsSwaying());
    float largest = 0.0f;
    for (int i = 0; i < 250; ++i) {
        driver.Step();
        const float angle = engine::Quaternion::Angle(engine::Quaternion::Identity(), body->GetTransform()->Rotation());
        largest = std::max(largest, angle);
    }
    EXPECT_GT(largest, 1.0f) << "it sways";
    // With up to 25° on each of three axes, the combined angle is held to 25 × √3, about 43.3°.
    EXPECT_LE(largest, 25.0f * std::sqrt(3.0f) + 1e-3f) << "within the strength on each axis";
    driver.Run(260); // past 10 s
    EXPECT_FALSE(sway->IsSwaying());
    EXPECT_LT(engine::Quaternion::Angle(engine::Quaternion::Identity(), body->GetTransform()->Rotation()), 1e-3f)
        << "back where it started";
    // Disabled midway, the shake stops where it is.
    sway->SetEnabled(false);
    // Enabling again starts a new shake after the finished one; 30 frames put it 0.6 s in.
    sway->SetEnabled(true);
    driver.Run(30);
    sway->SetEnabled(false);
    EXPECT_FALSE(sway->IsSwaying());
    const engine::Quaternion held = body->GetTransform()->Rotation();
    driver.Run(30);
    EXPECT_LT(engine::Quaternion::Angle(held, body->GetTransform()->Rotation()), 1e-4f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
