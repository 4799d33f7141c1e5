/*
 * Checks showing and hiding a canvas group, at once or with a fade. SetVisible first stops tweens
 * on the group and sets the input flags immediately, while TweenVisible leaves running tweens
 * alone and changes the flags when its fade starts. Time moves only through the driver, whose
 * steps are 0.02 seconds long, as five of them bring a linear 0.2 second fade to one half.
 */
#include "core/extensions/CanvasGroupExtensions.h"

#include "platform/tween/Tweens.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::CanvasGroup;
using platform::tween::Ease;
using platform::tween::Tween;
using platform::tween::Tweens;

class CanvasGroupExtensionsTest : public engine::test::EngineTest {
protected:
    CanvasGroup* group = engine::SceneObject::Create("panel")->AddComponent<CanvasGroup>();
};

TEST_F(CanvasGroupExtensionsTest, SetVisibleStopsARunningFadeAndSetsEverythingAtOnce) {
    CanvasGroupExtensions::SetVisible(group, true, 1.0f, Ease::Linear);
    // Moves the alpha away from its end values, so the 0 expected below must come from the second
    // call.
    group->SetAlpha(0.2f);
    driver.Run(5);
    ASSERT_TRUE(Tweens::IsTweening(group));

    CanvasGroupExtensions::SetVisible(group, false);
    EXPECT_FALSE(Tweens::IsTweening(group));
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    // 60 steps are 1.2 seconds, longer than the one-second fade, so a fade still alive would have
    // changed the alpha by now.
    driver.Run(60);
    EXPECT_EQ(group->Alpha(), 0.0f) << "the fade stopped for good";

    CanvasGroupExtensions::SetVisible(group, true);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
}

TEST_F(CanvasGroupExtensionsTest, AFadingSetVisibleSetsInputAtOnceAndFadesTheAlpha) {
    // Hides the group without a fade, so the next call has a known start at alpha 0 with input
    // off.
    CanvasGroupExtensions::SetVisible(group, false);
    CanvasGroupExtensions::SetVisible(group, true, 0.2f, Ease::Linear);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_EQ(group->Alpha(), 0.0f);
    driver.Run(5);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
    driver.Run(10);
    EXPECT_EQ(group->Alpha(), 1.0f);
}

TEST_F(CanvasGroupExtensionsTest, TweenVisibleKeepsTheGroupNonInteractableUntilTheFadeStarts) {
    CanvasGroupExtensions::SetVisible(group, false);
    // An endless-looking 5 second tween with the same target; SetVisible would have stopped it.
    const Tween other = Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 5.0f).SetTarget(group);
    Tween fade = CanvasGroupExtensions::TweenVisible(group, true, 0.2f, Ease::Linear);
    // The delay is added to the returned tween before any step has run, so it still counts.
    fade.SetDelay(0.1f);
    EXPECT_TRUE(other.IsActive()) << "TweenVisible kills nothing";
    // Four steps are 0.08 seconds, short of the 0.1 second delay; the two after that reach 0.12,
    // and the flags switch on.
    driver.Run(4);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    driver.Run(2);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    driver.Run(20);
    EXPECT_EQ(group->Alpha(), 1.0f);
}

TEST_F(CanvasGroupExtensionsTest, ANullGroupIsRefused) {
    EXPECT_THROW(CanvasGroupExtensions::SetVisible(nullptr, true), std::invalid_argument);
    EXPECT_THROW(CanvasGroupExtensions::SetVisible(nullptr, true, 1, Ease::Linear), std::invalid_argument);
    EXPECT_THROW(CanvasGroupExtensions::TweenVisible(nullptr, true, 1, Ease::Linear), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
