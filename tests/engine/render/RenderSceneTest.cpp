/*
 * Loads scenes, templates and assets from test data and checks the render components that come out
 * of them. One helper reads the loaded objects field by field and serves both the loaded scene and
 * its instantiated copies, so loading and copying are held to the same values. Other tests step a
 * frame to see the loaded scene recorded, or load bad data and check that the error names the
 * field and that no object or cached asset stays behind. The asset cache and the world's object
 * count are shared state, so those checks compare with the state before the load.
 */
#include "engine/assets/AssetFormatError.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/assets/AssetTest.h"
#include "tests/engine/render/ExpectRefused.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::HasSubstr;

class RenderSceneTest : public AssetTest {
protected:
    // Runs before each test body, so both names are registered by the time any data is loaded. The
    // hero's sprite is expected on the layer added here.
    RenderSceneTest() {
        SortingLayer::Add("Characters");
        Shader::Register("Sprites/Tint");
    }

    // at() checks the index, so a scene with too few roots throws instead of reading past the end.
    static SceneObject* Root(Scene s, std::size_t i) { return s.GetRootObjects().at(i); }
    static SceneObject* Child(SceneObject* o, std::size_t i) {
        return o->GetTransform()->GetChild(i)->GetSceneObject();
    }

    // Every field the scene file sets, read from the objects; a copy must read the same.
    static void ExpectAsInTheFile(SceneObject* camera, SceneObject* capture, SceneObject* hero) {
        // An ASSERT that fails in here leaves only this helper; the calling test goes on with its
        // next statement.
        auto* main = camera->GetComponent<Camera>();
        ASSERT_TRUE(main);
        EXPECT_EQ(main->ClearFlags(), CameraClearFlags::SolidColor);
        EXPECT_EQ(main->BackgroundColor(), Color::Red());
        // -33 is ~32, that is ~(1 << 5): every layer except layer 5.
        EXPECT_EQ(main->CullingMask(), LayerMask(-33));
        EXPECT_FLOAT_EQ(main->Depth(), 2.0f);
        EXPECT_TRUE(main->Orthographic());
        EXPECT_FLOAT_EQ(main->OrthographicSize(), 7.5f);
        EXPECT_EQ(main->ViewportRect(), Rect(0, 0, 1, 0.5f));
        auto* off = capture->GetComponent<Camera>();
        EXPECT_FALSE(off->Enabled());
        // Assets are compared by identity: Load must return the very object the component refers
        // to. A copy has to pass this too, so instantiating shares assets and does not duplicate
        // them.
        EXPECT_EQ(off->TargetTexture(), Resources::Load<RenderTexture>("render/Target").get());

        auto* sprite = hero->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetSprite(), Resources::Load<Sprite>("render/HeroSprite"));
        EXPECT_EQ(sprite->SharedMaterial(), Resources::Load<Material>("render/Tint"));
        EXPECT_EQ(sprite->GetColor(), Color(1, 1, 1, 0.5f));
        EXPECT_TRUE(sprite->FlipX());
        EXPECT_EQ(sprite->SortingLayerName(), "Characters");
        EXPECT_EQ(sprite->SortingOrder(), 3);
        auto* animator = hero->GetComponent<Animator>();
        EXPECT_EQ(animator->Controller(), Resources::Load<AnimatorController>("render/Door"));
        EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
        EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
        auto* clips = hero->GetComponent<Animation>();
        EXPECT_EQ(clips->Clip(), Resources::Load<AnimationClip>("render/Sparkle"));
        EXPECT_FALSE(clips->PlayAutomatically());
        EXPECT_EQ(clips->GetState("Sparkle")->WrapMode(), WrapMode::Loop);

        // Children are found by position: 0 holds the particles, 1 the line and the trail, 2 the
        // skinned mesh. Reordering them in the scene data breaks these lookups.
        SceneObject* sparks = Child(hero, 0);
        auto* particles = sparks->GetComponent<ParticleSystem>();
        ASSERT_TRUE(particles);
        EXPECT_EQ(particles->RandomSeed(), 9u);
        EXPECT_FLOAT_EQ(particles->Main().duration, 2.0f);
        EXPECT_FALSE(particles->Main().looping);
        // Together with the trail that does not emit, this is why the recorded frame of this scene
        // has no draw for particles or trail.
        EXPECT_FALSE(particles->Main().playOnAwake);
        EXPECT_FLOAT_EQ(particles->Main().startLifetime.ConstantMax(), 1.5f);
        EXPECT_EQ(particles->Main().startColor.color, Color::Green());
        EXPECT_EQ(particles->Main().maxParticles, 50);
        EXPECT_FLOAT_EQ(particles->Emission().rateOverTime.ConstantMax(), 20.0f);
        auto* particleRenderer = sparks->GetComponent<ParticleSystemRenderer>();
        EXPECT_EQ(particleRenderer->SortingOrder(), 5);
        EXPECT_FLOAT_EQ(particleRenderer->LengthScale(), 3.0f);
        EXPECT_EQ(sparks->GetComponents<ParticleSystemRenderer>().size(), 1u); // none added on waking

        SceneObject* beam = Child(hero, 1);
        auto* line = beam->GetComponent<LineRenderer>();
        EXPECT_EQ(line->PositionCount(), 2);
        EXPECT_EQ(line->GetPosition(1), Vector3(0, 3, 0));
        EXPECT_FLOAT_EQ(line->EndWidth(), 0.25f);
        EXPECT_TRUE(line->Loop());
        EXPECT_FALSE(line->UseWorldSpace());
        auto* trail = beam->GetComponent<TrailRenderer>();
        EXPECT_FLOAT_EQ(trail->GetTime(), 0.75f);
        EXPECT_FALSE(trail->Emitting());

        auto* skin = Child(hero, 2)->GetComponent<SkinnedMeshRenderer>();
        ASSERT_TRUE(skin);
        EXPECT_EQ(skin->SharedMaterial(), Resources::Load<Material>("render/Tint"));
        EXPECT_EQ(skin->SortingOrder(), 4) << "the renderer's own settings are read too";
    }
};

TEST_F(RenderSceneTest, ASceneOfRenderObjectsLoadsAndRoundTrips) {
    Scene loaded = SceneManager::LoadScene("RenderScene", LoadSceneMode::Additive);
    ASSERT_EQ(loaded.RootCount(), 3u);
    ExpectAsInTheFile(Root(loaded, 0), Root(loaded, 1), Root(loaded, 2));

    // A copy is written out as data and read back in.
    SceneObject* camera = Instantiate(Root(loaded, 0));
    // The roots are copied one by one, in the order the helper takes them: camera, capture camera,
    // hero.
    SceneObject* capture = Instantiate(Root(loaded, 1));
    SceneObject* hero = Instantiate(Root(loaded, 2));
    ExpectAsInTheFile(camera, capture, hero);
    // The copy must have a component of its own; without this check, getting the original back
    // would pass all the comparisons above.
    EXPECT_NE(hero->GetComponent<SpriteRenderer>(), Root(loaded, 2)->GetComponent<SpriteRenderer>());
}

TEST_F(RenderSceneTest, TheLoadedSceneIsRecordedFrameByFrame) {
    Scene loaded = SceneManager::LoadScene("RenderScene", LoadSceneMode::Additive);
    SceneObject* hero = Root(loaded, 2);
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    ASSERT_EQ(frame.Cameras().size(), 1u); // the capture camera is disabled
    const CameraRecord& main = frame.Cameras()[0];
    // The viewport covers the full width and half the height, so 1080 x 960 means a target of 1080
    // x 1920.
    EXPECT_EQ(main.pixelRect, Rect(0, 0, 1080, 960));
    EXPECT_EQ(main.backgroundColor, Color::Red());
    std::vector<ObjectId> drawn;
    for (const DrawRecord& d : frame.DrawsOf(main)) drawn.push_back(d.renderer);
    // The line (order 0) before the sprite (Characters); the trail and particles have nothing to draw.
    EXPECT_EQ(drawn, (std::vector<ObjectId>{Child(hero, 1)->GetComponent<LineRenderer>()->Id(),
                                            hero->GetComponent<SpriteRenderer>()->Id()}));
}

TEST_F(RenderSceneTest, AParticleSystemFromDataGetsItsRendererWhenItWakes) {
    // Unlike the sparks in the scene, whose data already has a renderer and must not gain a
    // second, this system gets one added on waking. Either way exactly one is there. It also
    // starts playing by itself.
    SceneObject* smoke = Instantiate(Resources::Load<Template>("render/Smoke"));
    EXPECT_EQ(smoke->GetComponents<ParticleSystemRenderer>().size(), 1u);
    EXPECT_TRUE(smoke->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(RenderSceneTest, BadRenderDataFailsWithoutLeavingAnything) {
    // Taken before the load, so that objects made before the bad field was reached would show as a
    // difference afterwards.
    const std::size_t before = World::SceneObjectCount();
    // The exception is caught by hand because its path and field are checked, not only its type.
    // FAIL() returns from the test and throws nothing, so it does not end up in the handler below.
    try {
        SceneManager::LoadScene("BadRenderScene", LoadSceneMode::Additive);
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_EQ(e.ObjectPath(), "Sparks");
        EXPECT_EQ(e.Field(), "ParticleSystem.main.maxParticles");
        EXPECT_THAT(e.what(), HasSubstr("cannot be below 0"));
    }
    EXPECT_EQ(World::SceneObjectCount(), before);
    ExpectRefused("render/BadSprite", "rect", "is not inside the texture");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// A load reads a sprite before the texture it names: the rect is checked once both are read.
TEST_F(RenderSceneTest, ASpriteLoadedBeforeItsTextureIsCheckedAgainstIt) {
    const auto sprite = Resources::Load<Sprite>("render/HeroSprite");
    ASSERT_NE(sprite, nullptr);
    // A width above 0 shows that the texture, too, has been read by the time Load returns, not
    // merely named by the sprite.
    EXPECT_GT(sprite->GetTexture()->Width(), 0);
    Resources::UnloadUnusedAssets();
}

TEST_F(RenderSceneTest, ASpriteOutsideATextureReadInTheSameLoadIsRefusedAndLeavesNothing) {
    // An empty cache is a precondition. It means the texture cannot come from an earlier load and
    // has to be read along with the sprite, and it lets the count of 0 at the end prove that the
    // refused load kept neither of them.
    ASSERT_EQ(Resources::CachedCount(), 0u);
    ExpectRefused("render/BadSprite", "rect", "is not inside the texture");
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
