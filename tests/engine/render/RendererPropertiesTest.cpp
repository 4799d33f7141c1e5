/*
 * Moves a trail through stepped frames and a sprite renderer through its setters, checking
 * recorded point colours, sizes and bounds. The trail's points come from the record of the last
 * frame, looked up by camera, so the frames must be stepped first. The sprite test steps no frame
 * and reads each result straight after the setter.
 */
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;

class RendererPropertiesTest : public EngineTest {};

TEST_F(RendererPropertiesTest, ATrailIsColouredByItsGradientFromNewestToOldest) {
    Camera* camera = SceneObject::Create("Main")->AddComponent<Camera>();
    auto* trail = SceneObject::Create("Comet")->AddComponent<TrailRenderer>();
    trail->SetTime(1.0f);
    trail->SetMinVertexDistance(0.0f);
    Gradient gradient;
    gradient.SetKeys({{Color::Red(), 0.0f}, {Color::Green(), 0.5f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}});
    trail->SetColorGradient(gradient);
    // Thirty frames of 0.02 s make 0.6 s, less than the trail's 1 s, so no point has expired.
    // points[25] is 25 frames or 0.5 s old, right on the green key.
    for (int i = 0; i < 30; ++i) {
        trail->GetTransform()->SetPosition({static_cast<float>(i), 0, 0});
        driver.Step();
    }
    const FrameRecord& frame = RenderRecord::Last();
    const auto draws = frame.DrawsOf(*frame.FindCamera(camera->Id()));
    ASSERT_EQ(draws.size(), 1u);
    const auto points = frame.PointsOf(draws[0]);
    ASSERT_GE(points.size(), 26u);
    EXPECT_TRUE(Near(points[0].color, Color::Red()));    // the newest, at the object
    EXPECT_TRUE(Near(points[25].color, Color::Green())); // half its time old

    // Setting an end makes the gradient a blend of the two ends.
    trail->SetStartColor(Color::White());
    // The green middle key is dropped and the last colour stays as the end. Halfway from white to
    // blue is ((1+0)/2, (1+0)/2, (1+1)/2) = (0.5, 0.5, 1).
    EXPECT_EQ(trail->ColorGradient().ColorKeys().size(), 2u);
    EXPECT_TRUE(Near(trail->StartColor(), Color::White()));
    EXPECT_TRUE(Near(trail->EndColor(), Color::Blue()));
    EXPECT_TRUE(Near(trail->ColorGradient().Evaluate(0.5f), Color(0.5f, 0.5f, 1.0f, 1.0f)));
}

TEST_F(RendererPropertiesTest, ASpriteDrawnSlicedTakesTheRenderersSize) {
    auto atlas = Texture2D::Create(64, 32);
    auto* renderer = SceneObject::Create("Bar")->AddComponent<SpriteRenderer>();
    // 32 x 16 texels at 16 to the unit give 2 x 1 units.
    renderer->SetSprite(Sprite::Create(atlas, {0, 0, 32, 16}, {0.5f, 0.0f}, 16));
    EXPECT_EQ(renderer->Size(), Vector2(2.0f, 1.0f)); // taken from the sprite
    renderer->SetSize({5.0f, 0.5f});
    EXPECT_EQ(renderer->GetBounds().Size(), Vector3(2.0f, 1.0f, 0.0f)); // Simple: the sprite's own size
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    renderer->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    const Bounds bounds = renderer->GetBounds();
    // Sliced takes the size set, times the scale: 5 x 2 = 10 and 0.5 x 2 = 1. The pivot is at the
    // bottom edge, so the box spans heights 0 to 1.
    EXPECT_EQ(bounds.Size(), Vector3(10.0f, 1.0f, 0.0f));
    EXPECT_EQ(bounds.center, Vector3(0.0f, 0.5f, 0.0f)); // around the pivot at the bottom
    // A later sprite keeps the size set.
    renderer->SetSprite(Sprite::Create(atlas, {0, 0, 16, 16}));
    EXPECT_EQ(renderer->Size(), Vector2(5.0f, 0.5f));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
