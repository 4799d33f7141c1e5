// The point mover, the star row and the fire sheet on their objects.
#include "visuals/components/FireSpriteSheet.h"
#include "visuals/components/PointsMove.h"
#include "visuals/components/StarAnimation.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::FireSpriteSheet;
using Lumetra::Framework::Visuals::PointsMove;
using Lumetra::Framework::Visuals::StarAnimation;

using MoversTest = MaterialsTest;

TEST_F(MoversTest, ALoopingMoverTurnsAtEveryPointAndStartsOverAfterTheLast) {
    engine::SceneObject* object = engine::SceneObject::Create("Mover");
    object->SetActive(false);
    auto* mover = object->AddComponent<PointsMove>();
    for (engine::Vector3 p : {engine::Vector3{0, 0, 0}, engine::Vector3{10, 0, 0}, engine::Vector3{10, 10, 0}}) {
        engine::SceneObject* point = engine::SceneObject::Create("Point");
        point->GetTransform()->SetPosition(p);
        mover->_Positions.emplace_back(point);
    }
    mover->_Loop = true;
    mover->_Speed = 50.0f;
    std::vector<engine::Vector3> turns;
    // The lambda takes turns by reference and stays attached for the second run as well, so the
    // vector has to outlive the mover's steps.
    mover->DIRECTION_CHANGE.AddListener(decltype(mover->DIRECTION_CHANGE)::Callback::FromLambda(
        [&](PointsMove*, engine::Vector3 d) { turns.push_back(d); }));
    object->SetActive(true);
    // One unit a frame: two rounds of the triangle (about 34 units each) in 80 frames.
    driver.Run(80);
    // By distance alone the turns fall near frames 0, 10, 20, 34, 44, 54, 68 and 78; asking for
    // six leaves room for where the mover counts a point as reached.
    ASSERT_GE(turns.size(), 6u);
    // After the first point (reached at once), the steps of the triangle, round and round.
    const std::vector<engine::Vector3> round = {{10, 0, 0}, {0, 10, 0}, {-10, -10, 0}};
    // Exact comparison works because the direction is the difference between two neighbouring
    // points, not measured from the mover, which may be up to a step away. Turn 4, for example,
    // maps to (4 - 1) % 3 = 0, the step (10, 0, 0).
    for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_EQ(turns[i], round[(i - 1) % 3]) << "turn " << i;

    // Without a loop it stops at the last point.
    mover->_Loop = false;
    // Starts the route again. Wherever the mover stands on the triangle, it has at most about 14
    // units back to the first point plus 20 along the others, well within 80 frames.
    mover->Reset();
    driver.Run(80);
    EXPECT_TRUE(mover->Finished());
    EXPECT_LT(engine::Vector3::Distance(object->GetTransform()->Position(), {10, 10, 0}), 1.0f);
}

TEST_F(MoversTest, StarsShowOneAfterAnotherAfterTheStartDelay) {
    engine::SceneObject* object = engine::SceneObject::Create("Stars");
    object->SetActive(false);
    auto* stars = object->AddComponent<StarAnimation>();
    std::vector<engine::SpriteRenderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* star = engine::SceneObject::Create("Star");
        renderers.push_back(star->AddComponent<engine::SpriteRenderer>());
        stars->sprites.emplace_back(renderers.back());
    }
    // Active from the fifth frame; the default pace reveals a star every sixth frame from then.
    stars->_StartDelay = 0.09f;
    object->SetActive(true);
    for (engine::SpriteRenderer* r : renderers) EXPECT_FALSE(r->Enabled());
    driver.Run(9);
    // 0.09 s is over in the fifth frame, and counting six frames from that one gives reveals at
    // frames 10, 16 and 22. Nine frames therefore show nothing, 21 show two stars and 22 all
    // three.
    EXPECT_TRUE(stars->Revealed().empty());
    driver.Run(1);
    EXPECT_EQ(stars->Revealed().size(), 1u);
    EXPECT_TRUE(renderers[0]->Enabled());
    EXPECT_FALSE(renderers[1]->Enabled());
    driver.Run(11);
    EXPECT_EQ(stars->Revealed().size(), 2u);
    driver.Run(1);
    EXPECT_EQ(stars->Revealed().size(), 3u);
    EXPECT_TRUE(renderers[2]->Enabled());
    stars->Hide();
    driver.Run(3);
    for (engine::SpriteRenderer* r : renderers) EXPECT_FALSE(r->Enabled());
}

TEST_F(MoversTest, ARevealedStarTwinklesItsScaleAndBrightnessTogether) {
    engine::SceneObject* object = engine::SceneObject::Create("Stars");
    object->SetActive(false);
    auto* stars = object->AddComponent<StarAnimation>();
    auto* star = engine::SceneObject::Create("Star")->AddComponent<engine::SpriteRenderer>();
    stars->sprites.emplace_back(star);
    object->SetActive(true);
    // Revealed after the default pace, then 30 frames of waiting, then a twinkle of 20 frames.
    float brightest = 0.0f;
    // 6 + 30 + 20 = 56 frames, so 70 hold one whole twinkle.
    for (int frame = 0; frame < 70; ++frame) {
        driver.Step();
        const float scale = star->GetTransform()->LocalScale().x;
        const engine::Color colour = star->GetMaterial()->GetColor();
        // Between twinkles the scale rests and the brightness fades back.
        if (scale < 1.01f || !star->Enabled()) continue;
        SCOPED_TRACE(frame);
        // The twinkle's value s: scale 1 + s / 4 and colour (1, 1, 1, 1 + s).
        EXPECT_EQ(colour.r, 1.0f);
        EXPECT_EQ(colour.g, 1.0f);
        EXPECT_EQ(colour.b, 1.0f);
        // Solving the scale for s gives (scale - 1) × 4. At s = 0.5 the scale is 1.125 and the
        // alpha 1.5.
        EXPECT_NEAR(colour.a, 1.0f + (scale - 1.0f) * 4.0f, 1e-4f);
        brightest = std::max(brightest, colour.a);
    }
    // Also fails if no twinkle came at all, as brightest then stays 0; 1.9 means that s went above
    // 0.9.
    EXPECT_GT(brightest, 1.9f);
}

TEST_F(MoversTest, AFireSheetDrawsWithItsShaderAndTextureAndGivesAPlainMaterialBack) {
    engine::SceneObject* object = engine::SceneObject::Create("Fire");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* fire = object->AddComponent<FireSpriteSheet>();
    fire->_Alpha = 0.75f;
    driver.Step();
    const auto material = renderer->SharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader()->Name(), "lm/anim/FireSheet");
    ASSERT_TRUE(material->GetTexture("_MainTex2"));
    EXPECT_EQ(material->GetTexture("_MainTex2")->Name(), "FireSheet");
    // The material gets one minus the field: 1 - 0.75 = 0.25.
    EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0.25f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Value1"), 64.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeS"), 1.0f);
    engine::Time::SetTimeScale(2.0f);
    driver.Step();
    // The component updates the material it already uses while frames run. At time scale 2 the
    // value is 1.25, so it does not grow in proportion.
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeS"), 1.25f);
    // The time scale is static and not part of this scene, so the test sets it back itself.
    engine::Time::SetTimeScale(1.0f);
    fire->SetEnabled(false);
    ASSERT_TRUE(renderer->SharedMaterial());
    // Disabling leaves the renderer with a default sprite material rather than none.
    EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Sprites/Default");
}

TEST_F(MoversTest, AFireSheetOnAnImageDrawsTheImageWithItsShader) {
    engine::SceneObject* object = engine::SceneObject::Create("Fire");
    auto* image = object->AddComponent<engine::Image>();
    // With no sprite renderer on the object, the component puts its material on the Image instead.
    object->AddComponent<FireSpriteSheet>();
    driver.Step();
    ASSERT_TRUE(image->GetMaterial());
    EXPECT_EQ(image->GetMaterial()->GetShader()->Name(), "lm/anim/FireSheet");
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Value2"), 1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
