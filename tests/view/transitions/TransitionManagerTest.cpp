/*
 * Fills a TransitionManager with preset rows by hand and checks which row PrepareTransition picks
 * for an old and a new screen name. The returned preset and CurrentTransition are read separately
 * because they can differ: a preset may come back with its settings while no transition stands
 * behind it. Two transition types are at hand, so a dynamic_cast on the current transition tells
 * which row was taken.
 */
#include "view/transitions/TransitionManager.h"
#include "view/transitions/FadeOutTransition.h"
#include "view/transitions/SwipeTransition.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/ConstructionBatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TransitionManagerTest : public engine::test::EngineTest {
protected:
    TransitionManagerTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        // The batch stays open until the constructor ends, so the destroy protection is set while
        // the component is still under construction.
        engine::ConstructionBatch batch;
        manager = engine::SceneObject::Create("Transitions")->AddComponent<TransitionManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        fade = engine::Asset::CreateInstance<FadeOutTransition>();
        swipe = engine::Asset::CreateInstance<SwipeTransition>();
    }

    TransitionManager* manager = nullptr;
    std::shared_ptr<FadeOutTransition> fade;
    std::shared_ptr<SwipeTransition> swipe;
};

TEST_F(TransitionManagerTest, TheServiceIsFoundAsTheScreenServicesTransitionManager) {
    EXPECT_EQ(Service<IScreenTransitionManager>(), manager);
}

TEST_F(TransitionManagerTest, TheFirstMatchingPresetWinsAndItsAssetIsCopied) {
    // The first row shares the old screen but leads to C, and the third fits A to B as well.
    // Getting true and 3 back shows that the search passed the first row and stopped at the
    // second.
    manager->TransitionPresets = {{"A", "C", true, 1, swipe}, {"A", "B", true, 3, fade}, {"A", "B", false, 0, swipe}};
    const std::shared_ptr<ITransitionPreset> preset = manager->PrepareTransition(std::string("A"), "B");
    EXPECT_TRUE(preset->WaitForUnloadBeforeLoad());
    EXPECT_EQ(preset->WaitFramesAfterLoad(), 3);
    auto* copy = dynamic_cast<FadeOutTransition*>(manager->CurrentTransition().get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, fade.get());
}

TEST_F(TransitionManagerTest, TheFirstChangeMatchesNoFromScreenAndTakesTheDefaultOnlyWhenAllowed) {
    // With no old screen this row is passed over although its target is B, so its 1 frame is not
    // among the expected results.
    manager->TransitionPresets = {{"", "B", false, 1, swipe}};
    manager->DefaultTransition = TransitionPreset("X", "Y", true, 4, fade);
    struct Case {
        bool useDefault;
        bool chosen;
        int frames;
    };
    // With the default off, a preset still comes back, with 0 frames and no waiting. With it on,
    // the default's 4 frames are used although its X and Y match neither argument.
    for (const Case c : {Case{false, false, 0}, Case{true, true, 4}}) {
        manager->UseDefaultTransition = c.useDefault;
        const std::shared_ptr<ITransitionPreset> preset = manager->PrepareTransition(std::nullopt, "B");
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->WaitFramesAfterLoad(), c.frames);
        EXPECT_EQ(preset->WaitForUnloadBeforeLoad(), c.chosen);
        EXPECT_EQ(manager->CurrentTransition() != nullptr, c.chosen);
        EXPECT_EQ(dynamic_cast<FadeOutTransition*>(manager->CurrentTransition().get()) != nullptr, c.chosen);
    }
    // "" is a name: it matches an old screen called "".
    manager->PrepareTransition(std::string(""), "B");
    // The default is still enabled from the last case, so a swipe here shows that a matching row
    // goes before the default.
    EXPECT_NE(dynamic_cast<SwipeTransition*>(manager->CurrentTransition().get()), nullptr);
}

TEST_F(TransitionManagerTest, APresetWithoutAnAssetCountsAsNoTransitionButKeepsItsSettings) {
    manager->TransitionPresets = {{"A", "B", true, 5, nullptr}};
    const std::shared_ptr<ITransitionPreset> preset = manager->PrepareTransition(std::string("A"), "B");
    EXPECT_EQ(manager->CurrentTransition(), nullptr);
    EXPECT_TRUE(preset->WaitForUnloadBeforeLoad());
    EXPECT_EQ(preset->WaitFramesAfterLoad(), 5);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
