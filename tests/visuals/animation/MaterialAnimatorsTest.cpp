// The dynamic-material animator, the colour animator and the alpha group, on images.
#include "visuals/animation/AlphaGroup.h"
#include "visuals/animation/ColorBasicAnimator.h"
#include "visuals/animation/DynamicMaterialAnimator.h"
#include "visuals/materials/DynamicMaterial.h"
#include "visuals/materials/SharedMaterial.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Animation::TimeControler::TimeControler;
using Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::AlphaGroup;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::ColorBasicAnimator;
using Lumetra::Framework::Visuals::DynamicMaterial::Animator::DynamicMaterialAnimator;
using Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial;

// Linear, 10 frames a loop, a pause of 10 frames between two loops.
void Timing(TimeControler& c, float firstDelay = 0.0f) {
    // With a linear ease the value moves by the same amount each frame, so the tests can work out
    // what to expect at a given frame.
    c.EaseFunction = TimeControler::EaseFunctions::Linear;
    c.FirstDelay = firstDelay;
    // At 0.02 s a frame this makes the 10 frames; the delay below is just as long.
    c.Duration = 0.2f;
    c.Delay = 0.2f;
    // The delay lies between two loops, so a second loop is needed for the pause to exist.
    c.Loops = 2;
}

class MaterialAnimatorsTest : public MaterialsTest {
protected:
    // The caller adds its components and settings before it activates the object, so that they are
    // complete when the components are enabled.
    engine::SceneObject* Inactive(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }
};

TEST_F(MaterialAnimatorsTest, ASaturationAnimationGreysTheImageAndThePauseGivesTheDesignersValueBack) {
    engine::SceneObject* object = Inactive("Image");
    auto* image = object->AddComponent<engine::Image>();
    auto* dynamic = object->AddComponent<DynamicMaterial>();
    // The animation is added to this value and does not replace it: 0.2 + 0 at the start of the
    // loop, 0.2 − 1 = −0.8 at its end.
    dynamic->Saturation = 0.2f;
    auto* animator = object->AddComponent<DynamicMaterialAnimator>();
    animator->_Transition = DynamicMaterialAnimator::Transition::Saturation;
    animator->FromTo = {0.0f, -1.0f};
    Timing(animator->GlobalTimeSettings);
    object->SetActive(true);
    // The material's "_Saturation": −3 × s for s ≥ 0, −s below.
    std::vector<float> written;
    // The loop fills the first 10 frames and the pause lasts until about frame 20, so 16 frames
    // end inside the pause.
    for (int frame = 0; frame < 16; ++frame) {
        driver.Step();
        written.push_back(image->GetMaterial()->GetFloat("_Saturation"));
    }
    // Over the loop the sum of designer value and offset falls from 0.2 towards −0.8.
    for (std::size_t i = 1; i < 10; ++i) EXPECT_GE(written[i], written[i - 1]) << "frame " << i;
    // The sum of −0.8 is below 0, so the material gets 0.8. A frame moves the offset by 0.1, so a
    // tolerance of 0.05 accepts the end of the loop but not the step before it.
    EXPECT_NEAR(written[10], 0.8f, 0.05f);
    // In the pause the offset is gone: the designer's 0.2 again.
    EXPECT_FLOAT_EQ(written[14], -0.6f);
    // The offset is kept apart from the public setting, so the setting still holds what was put
    // there before the animation.
    EXPECT_FLOAT_EQ(dynamic->Saturation, 0.2f);
}

TEST_F(MaterialAnimatorsTest, AnAlphaAnimationKeepsItsLastAlphaInThePause) {
    engine::SceneObject* object = Inactive("Image");
    auto* image = object->AddComponent<engine::Image>();
    auto* dynamic = object->AddComponent<DynamicMaterial>();
    auto* animator = object->AddComponent<DynamicMaterialAnimator>();
    animator->_Transition = DynamicMaterialAnimator::Transition::Alpha;
    animator->FromTo = {1.0f, 0.4f};
    Timing(animator->GlobalTimeSettings);
    object->SetActive(true);
    // Frame 15 lies in the middle of the pause, which runs from frame 10 to frame 20.
    driver.Run(15);
    // Unlike the saturation, the alpha is written into the colour itself and not taken back in the
    // pause; the component and the image both stay at the end value of 0.4.
    EXPECT_NEAR(dynamic->Color.a, 0.4f, 1e-4f);
    EXPECT_NEAR(image->GetColor().a, 0.4f, 1e-4f);
}

TEST_F(MaterialAnimatorsTest, AColourAnimatorShowsNoAlphaWhileNothingMovesAndTheValueOtherwise) {
    engine::SceneObject* object = Inactive("Image");
    auto* image = object->AddComponent<engine::Image>();
    auto* animator = object->AddComponent<ColorBasicAnimator>();
    animator->FromTo = {0.5f, 1.0f};
    Timing(animator->GlobalTimeSettings, 0.1f);
    object->SetActive(true);
    // Two frames are 0.04 s, still inside the first delay of 0.1 s.
    driver.Run(2);
    // Zero and not the 0.5 from which the animation starts: while it waits, the image is not to be
    // seen.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    // Ten frames in all: five of delay and about five of the loop, which puts the alpha near 0.75.
    driver.Run(8);
    EXPECT_GT(image->GetColor().a, 0.5f);
    EXPECT_LT(image->GetColor().a, 1.0f);
    // Colour from the gradient, at once and in pauses alike.
    animator->_Transition = ColorBasicAnimator::Transition::Color;
    engine::Gradient red;
    // Both ends of the gradient are the same red, so the colour does not depend on how far the
    // loop has come.
    red.SetKeys({{{1, 0, 0, 1}, 0.0f}, {{1, 0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    animator->Color = red;
    // This ends at frame 22. The pause runs from frame 15 to 25 here, so an alpha of 1 shows that
    // the colour mode does not blank the image in pauses.
    driver.Run(12);
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(MaterialAnimatorsTest, AnAlphaGroupFadesEveryRendererBelowItInTheNextFrameAndOnlyOnChange) {
    engine::SceneObject* root = engine::SceneObject::Create("Group");
    // The group's own object carries a renderer too, and with the sprite and the text below it
    // three different kinds are covered.
    auto* image = root->AddComponent<engine::Image>();
    engine::SceneObject* child = engine::SceneObject::Create("Sprite");
    child->GetTransform()->SetParent(root->GetTransform());
    auto* sprite = child->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* label = engine::SceneObject::Create("Label");
    label->GetTransform()->SetParent(root->GetTransform());
    auto* text = label->AddComponent<engine::Text>();
    auto* group = root->AddComponent<AlphaGroup>();
    driver.Step();
    group->SetAlpha(0.5f);
    // Still 1: SetAlpha does not write to the renderers itself, the change reaches them with the
    // next frame.
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    driver.Step();
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.5f);
    // The same alpha again writes nothing: a colour set meanwhile stays.
    sprite->SetColor({1, 1, 1, 1});
    group->SetAlpha(0.5f);
    driver.Step();
    // A group that wrote on every frame or on every call would have put the sprite back to 0.5.
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
