/*
 * Drives a floating spirit window through its signals and records what comes out. The fixture
 * wires the window to a video button and to a display that writes its calls into a list of
 * strings, and it keeps the results of the window's close requests. One test opens the window with
 * a context value, dispatches the watched-video signal and compares both records; the other
 * destroys the window before dispatching.
 */
#include "meta/spirit/FloatingSpiritWindowController.h"

#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/engine/EngineTest.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "services/ads/VideoButton.h"

#include "economy/ui/RewardInstanceDisplayController.h"

#include "view/behaviours/ObjectValue.h"

#include "economy/records/IRewardInstance.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ShownRewards : public RewardInstanceDisplayController {
public:
    void SetRewardInstance(const IRewardInstance* instance) override {
        // The cast gives null for a null instance as well as for another reward type, so both are
        // recorded as "?".
        const auto* leaf = dynamic_cast<const TestLeaf*>(instance);
        shown.push_back(leaf != nullptr ? leaf->tag : "?");
    }
    void CleanDisplay() override { shown.push_back("clean"); }
    std::vector<std::string> shown;
};

class FloatingSpiritWindowTest : public engine::test::EngineTest {
protected:
    RegistryOptionalScope registryOptional;
    FloatingSpiritWindowTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Window");
        // The object stays inactive until both fields are set, so activation meets a fully wired
        // window.
        object->SetActive(false);
        window = object->AddComponent<FloatingSpiritWindowController>();
        window->claimButton = video = object->AddComponent<VideoButton>();
        window->rewardDisplay = display = object->AddComponent<ShownRewards>();
        object->SetActive(true);
        window->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
            [this](bool, ObjectValue result, WindowDetail::ClosedCallback) { results.push_back(result); }));
    }

    FloatingSpiritWindowController* window = nullptr;
    VideoButton* video = nullptr;
    ShownRewards* display = nullptr;
    std::vector<ObjectValue> results;
};

TEST_F(FloatingSpiritWindowTest, ItShowsTheOfferedRewardAndAWatchedVideoClosesItWithTrue) {
    const std::shared_ptr<IRewardInstance> reward = std::make_shared<TestLeaf>("gems");
    window->PrepareToOpenWindow(ObjectValue::Of(reward));
    // The clean before the tag shows that the display is emptied first, so an earlier reward
    // cannot linger.
    EXPECT_EQ(display->shown, (std::vector<std::string>{"clean", "gems"}));
    EXPECT_TRUE(results.empty());

    video->SignalVideoWatched().Dispatch();
    ASSERT_EQ(results.size(), 1u);
    const bool* watched = results[0].As<bool>();
    ASSERT_NE(watched, nullptr);
    EXPECT_TRUE(*watched);

    // Another context shows nothing but an empty display.
    window->PrepareToOpenWindow(ObjectValue::Of(std::string("no reward")));
    EXPECT_EQ(display->shown.back(), "clean");
}

TEST_F(FloatingSpiritWindowTest, OnceDestroyedTheWindowNoLongerListensToTheVideo) {
    // This destroys the component and leaves its scene object with the button, which is why the
    // signal can still be dispatched.
    engine::Object::DestroyImmediate(window);
    video->SignalVideoWatched().Dispatch();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(video->SignalVideoWatched().ListenerCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
