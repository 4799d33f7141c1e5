#include "visuals/effects/RendererFadeOut.h"

#include "combat/units/AvatarConfig.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// An avatar with two sprite renderers under its fade-out, in frames of a quarter second.
class RendererFadeOutTest : public engine::test::EngineTest {
protected:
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
    void Seconds(float seconds) { driver.Run(static_cast<int>(seconds / 0.25f)); }

    engine::SceneObject* avatar = nullptr;
    RendererFadeOut* fade = nullptr;
    std::vector<engine::SpriteRenderer*> renderers;
    int completions = 0;
};

TEST_F(RendererFadeOutTest, FadesEveryRendererAfterTheDelayThenSwitchesThemOffAndCompletesOnce) {
    fade->FadeOutImplementation(1.0f, 1.0f);
    Seconds(1.0f);
    for (engine::SpriteRenderer* renderer : renderers) EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.0f);
    Seconds(0.5f);
    for (engine::SpriteRenderer* renderer : renderers) {
        EXPECT_LT(renderer->GetColor().a, 1.0f);
        EXPECT_GT(renderer->GetColor().a, 0.0f);
        EXPECT_TRUE(renderer->Enabled());
    }
    EXPECT_EQ(completions, 0);
    Seconds(0.5f);
    for (engine::SpriteRenderer* renderer : renderers) {
        EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.0f);
        EXPECT_FALSE(renderer->Enabled());
    }
    EXPECT_EQ(completions, 1);
    Seconds(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(RendererFadeOutTest, ThePlainFormUsesItsOwnSettings) {
    fade->targetAlpha = 0.25f;
    fade->fadeTime = 0.5f;
    fade->delay = 0.25f;
    fade->FadeOutImplementation();
    Seconds(0.5f);
    EXPECT_EQ(completions, 0);
    Seconds(0.25f);
    EXPECT_EQ(completions, 1);
    for (engine::SpriteRenderer* renderer : renderers) EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.25f);
}

TEST_F(RendererFadeOutTest, ANewFadeReplacesTheRunningOneAndARendererGoneMeanwhileIsSkipped) {
    fade->FadeOutImplementation(1.0f, 0.0f);
    Seconds(0.5f);
    fade->FadeOutImplementation(1.0f, 0.0f);
    engine::Object::DestroyImmediate(renderers[1]->GetSceneObject());
    Seconds(0.75f);
    EXPECT_EQ(completions, 0) << "the first fade would have ended here";
    Seconds(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(renderers[0]->Enabled());
}

TEST_F(RendererFadeOutTest, CombatFindsItAsTheAvatarsFadeOut) {
    auto* config = avatar->AddComponent<AvatarConfig>();
    config->avatarFadeOut = fade;
    EXPECT_EQ(config->AvatarFadeOut(), static_cast<IRendererFadeOut*>(fade));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
