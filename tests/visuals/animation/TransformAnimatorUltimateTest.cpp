#include "visuals/animation/TransformAnimatorUltimate.h"

#include "view/hub/WindowExtensions.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Animation::TransformAnimator::TransformAnimatorUltimate;

class TransformAnimatorUltimateTest : public engine::test::EngineTest {
protected:
    TransformAnimatorUltimate* AddAnimator() {
        auto* animator = engine::SceneObject::Create("Effect")->AddComponent<TransformAnimatorUltimate>();
        animator->m_ActionOnPlay.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++played; }));
        return animator;
    }
    int played = 0;
};

TEST_F(TransformAnimatorUltimateTest, PlayingRunsTheOnPlayActionsOnlyWithAChannelOn) {
    struct Case {
        bool position, rotation, scale;
        int played;
    };
    for (const Case& c : {Case{false, false, false, 0}, Case{true, false, false, 1}, Case{false, true, false, 1},
                          Case{false, false, true, 1}, Case{true, true, true, 1}}) {
        SCOPED_TRACE(testing::Message() << c.position << c.rotation << c.scale);
        played = 0;
        TransformAnimatorUltimate* animator = AddAnimator();
        animator->Position = c.position;
        animator->Rotation = c.rotation;
        animator->Scale = c.scale;
        animator->Play();
        EXPECT_EQ(played, c.played);
    }
}

TEST_F(TransformAnimatorUltimateTest, WithoutATargetItAnimatesItsOwnTransform) {
    TransformAnimatorUltimate* animator = AddAnimator();
    EXPECT_EQ(animator->Target.Get(), animator->GetTransform());
}

TEST_F(TransformAnimatorUltimateTest, TheHubsSkillChosenEffectMovesTheAnimatorAndPlaysIt) {
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    auto* hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    TransformAnimatorUltimate* animator = AddAnimator();
    animator->Scale = true;
    hub->SkillEffect = animator;
    hub->SkillChosenEffect({2.0f, -1.0f, 0.0f});
    EXPECT_EQ(animator->GetTransform()->Position(), (engine::Vector3{2.0f, -1.0f, 0.0f}));
    EXPECT_EQ(played, 1);
}

TEST_F(TransformAnimatorUltimateTest, TheHubReadsItsSkillEffectAndShineFromData) {
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/visuals");
    const auto hubTemplate = engine::Resources::Load<engine::Template>("animation/SkillEffectHub");
    ASSERT_NE(hubTemplate, nullptr);
    engine::SceneObject* hubObject = engine::Instantiate(hubTemplate);
    auto* hub = hubObject->GetComponent<WindowExtensions>();
    ASSERT_NE(hub, nullptr);
    auto* animator = dynamic_cast<TransformAnimatorUltimate*>(hub->SkillEffect.Get());
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetSceneObject()->GetTransform()->Parent(), hubObject->GetTransform());
    EXPECT_TRUE(animator->Scale);
    EXPECT_NE(hub->claimCurrencyShine.Get(), nullptr);

    animator->m_ActionOnPlay.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++played; }));
    hub->SkillChosenEffect({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(played, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
