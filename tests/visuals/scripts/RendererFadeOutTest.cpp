/*
 * Checks that RendererFadeOut lowers the alpha of the renderers below its object to a target, then
 * deactivates their objects and fires FadeComplete. FadeOutImplementation starts a fade, either
 * with a given duration and delay or with the component's own fadeTime, and the driver's frames
 * carry it forward. Sprite renderers fade through their colour, mesh renderers through a material
 * instance of their own. Fades started while another runs keep their own time and report their own
 * completion.
 */
#include "visuals/scripts/RendererFadeOut.h"

#include "combat/units/AvatarConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// An avatar with two sprite renderers under its fade-out, in frames of a quarter second.
class RendererFadeOutTest : public engine::test::EngineTest {
protected:
    // The frame time is set first because Seconds counts in quarter-second frames. The parts are
    // parented to the avatar, which is where the fade looks for its renderers.
    RendererFadeOutTest() {
        driver.SetFrameTime(0.25f);
        engine::ConstructionBatch batch;
        avatar = engine::SceneObject::Create("Avatar");
        fade = avatar->AddComponent<RendererFadeOut>();
        for (const char* name : {"Body", "Hat"}) {
            engine::SceneObject* part = engine::SceneObject::Create(name);
            part->GetTransform()->SetParent(avatar->GetTransform(), false);
            renderers.push_back(part->AddComponent<engine::SpriteRenderer>());
        }
        fade->FadeComplete().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &RendererFadeOutTest::Completed));
    }

    void Completed() { ++completions; }
    // The cast cuts off fractions, so durations should be multiples of 0.25: 0.5 runs two frames,
    // but 0.3 would run only one.
    void Seconds(float seconds) { driver.Run(static_cast<int>(seconds / 0.25f)); }

    engine::SceneObject* avatar = nullptr;
    RendererFadeOut* fade = nullptr;
    std::vector<engine::SpriteRenderer*> renderers;
    int completions = 0;
};

TEST_F(RendererFadeOutTest, FadesEveryRendererAfterTheDelayThenDeactivatesTheirObjectsAndCompletesOnce) {
    // Duration first, then delay. The fade covers seconds 1 to 2, and the three runs below stop at
    // its start, middle and end.
    fade->FadeOutImplementation(1.0f, 1.0f);
    Seconds(1.0f);
    for (engine::SpriteRenderer* renderer : renderers) EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.0f);
    Seconds(0.5f);
    for (engine::SpriteRenderer* renderer : renderers) {
        EXPECT_LT(renderer->GetColor().a, 1.0f);
        EXPECT_GT(renderer->GetColor().a, 0.0f);
        EXPECT_TRUE(renderer->GetSceneObject()->ActiveSelf());
    }
    EXPECT_EQ(completions, 0);
    Seconds(0.5f);
    for (engine::SpriteRenderer* renderer : renderers) {
        EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.0f);
        EXPECT_FALSE(renderer->GetSceneObject()->ActiveSelf());
        // What is switched off is the object, not the renderer component, so reactivating the
        // object is enough to get the renderer back into play.
        EXPECT_TRUE(renderer->Enabled());
    }
    EXPECT_TRUE(avatar->ActiveSelf());
    EXPECT_EQ(completions, 1);
    // Further frames after the end must not raise the signal again.
    Seconds(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(RendererFadeOutTest, ThePlainFormUsesItsFadeTimeAndNoDelay) {
    EXPECT_FLOAT_EQ(fade->fadeTime, 0.3f);
    // Both fields are set before the call so that the fade starts with them.
    fade->targetAlpha = 0.25f;
    fade->fadeTime = 0.5f;
    fade->FadeOutImplementation();
    Seconds(0.25f);
    EXPECT_LT(renderers[0]->GetColor().a, 1.0f);
    EXPECT_EQ(completions, 0);
    // This goes one frame past the half second of fadeTime, so the end does not hang on a single
    // frame.
    Seconds(0.5f);
    EXPECT_EQ(completions, 1);
    for (engine::SpriteRenderer* renderer : renderers) EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.25f);
}

TEST_F(RendererFadeOutTest, FadesRunAlongsideAndARendererGoneMeanwhileIsSkipped) {
    fade->FadeOutImplementation(1.0f, 0.0f);
    Seconds(0.5f);
    // The second fade starts at 0.5 s and ends at 1.5 s. It neither stops nor restarts the first,
    // which still ends at 1 s.
    fade->FadeOutImplementation(1.0f, 0.0f);
    // The pointer renderers[1] is dead from here on, so the rest of the test touches only
    // renderers[0]. The loss must not hold back either completion.
    engine::Object::DestroyImmediate(renderers[1]->GetSceneObject());
    Seconds(0.5f);
    EXPECT_EQ(completions, 1) << "the first fade ends on its own time";
    Seconds(0.5f);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(renderers[0]->GetSceneObject()->ActiveSelf());
}

TEST_F(RendererFadeOutTest, ARendererMoreTransparentThanTheFadeKeepsItsAlpha) {
    // At 0.2 this renderer is already below the target of 0.5, and fading towards the target would
    // make it more visible.
    renderers[1]->SetColor({1, 1, 1, 0.2f});
    fade->targetAlpha = 0.5f;
    fade->FadeOutImplementation(0.5f, 0.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(renderers[0]->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(renderers[1]->GetColor().a, 0.2f);
}

TEST_F(RendererFadeOutTest, MeshRenderersFadeTheirOwnMaterialAndTakeTheFadeShaderAtTheStart) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
    const auto shared = engine::Material::Create(engine::Shader::Find("Sprites/Default"));
    shared->SetColor({1, 1, 1, 1});
    const auto shader = engine::Shader::Find("DynamicMaterial/Tint/Alpha");
    engine::SceneObject* ship = nullptr;
    RendererFadeOut* shipFade = nullptr;
    engine::MeshRenderer* hull = nullptr;
    {
        engine::ConstructionBatch batch;
        ship = engine::SceneObject::Create("Ship");
        shipFade = ship->AddComponent<RendererFadeOut>();
        shipFade->onFadeShader = shader;
        engine::SceneObject* part = engine::SceneObject::Create("Hull");
        part->GetTransform()->SetParent(ship->GetTransform(), false);
        hull = part->AddComponent<engine::MeshRenderer>();
        hull->SetSharedMaterial(shared);
    }
    shipFade->FadeOutImplementation(0.5f, 0.0f);
    // No frame has run yet, so the shader change belongs to the start of the fade. The instance is
    // checked before GetMaterial is called, so the check sees only what the fade itself did.
    ASSERT_TRUE(hull->HasInstanceMaterial());
    EXPECT_EQ(hull->GetMaterial()->GetShader(), shader);
    // The shared material may serve other renderers, so neither its shader nor its alpha may
    // change.
    EXPECT_NE(shared->GetShader(), shader);
    Seconds(0.25f);
    EXPECT_LT(hull->GetMaterial()->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(shared->GetColor().a, 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(hull->GetMaterial()->GetColor().a, 0.0f);
    EXPECT_FALSE(hull->GetSceneObject()->ActiveSelf());
}

TEST_F(RendererFadeOutTest, CombatFindsItAsTheAvatarsFadeOut) {
    auto* config = avatar->AddComponent<AvatarConfig>();
    config->avatarFadeOut = fade;
    // The cast compares both sides as interface pointers, since the address of a base part can
    // differ from that of the whole object.
    EXPECT_EQ(config->AvatarFadeOut(), static_cast<IRendererFadeOut*>(fade));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
