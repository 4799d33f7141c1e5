/*
 * Drives a VideoButton against a fake advert service and checks the state name it displays and the
 * signals it raises. The fixture builds a game and a window, and its helpers put buttons under
 * that window and call the window's show and hide handlers directly. Tests steer the button
 * through the shared FakeAds member and the engine's reachability setting, then click and finish
 * or publish a video result. The service has to be registered before the button is shown wherever
 * a test expects it to be used.
 */
#include "services/ads/VideoButton.h"

#include "tests/services/support/FakeAds.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/Application.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Counts what the button tells its owner.
struct Owner {
    int notAvailable = 0, watched = 0, canceled = 0;

    // The callbacks hold this Owner's address, so it has to stay alive for as long as the button
    // may still raise a signal.
    void Listen(VideoButton& button) {
        button.SignalVideoNotAvailable().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &Owner::NotAvailable));
        button.SignalVideoWatched().AddListener(base::signals::Signal<>::Callback::Bind(this, &Owner::Watched));
        button.SignalVideoCanceled().AddListener(base::signals::Signal<>::Callback::Bind(this, &Owner::Canceled));
    }
    void NotAvailable() { ++notAvailable; }
    void Watched() { ++watched; }
    void Canceled() { ++canceled; }
};

class VideoButtonTest : public engine::test::EngineTest {
protected:
    VideoButtonTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        driver.Step();
        root = engine::SceneObject::Create("Window")->AddComponent<ParentViewBehaviour>();
    }
    // The registry holds a pointer to the `ads` member, which is about to be destroyed, so it is
    // taken out here. The test that runs without a service reaches this call too.
    ~VideoButtonTest() override { UnregisterService<IAds>(&ads); }

    // A video button with its button and state display on one object under the window; `locationID`
    // empty lets the button make its own.
    VideoButton* AddButton(const std::string& locationID = "Revive") {
        auto* object = engine::SceneObject::Create("Video");
        object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
        // The batch lives until the function returns, so the location id and the state display are
        // assigned while it is still open.
        engine::ConstructionBatch batch;
        object->AddComponent<engine::Button>();
        auto* states = object->AddComponent<MultiStatePresetBehaviour>();
        auto* button = object->AddComponent<VideoButton>();
        button->_UniqueLocationID = locationID;
        button->_AvailabilityState = states;
        return button;
    }
    void WithService() { RegisterService<IAds>(&ads); }
    // With the advert service: a shown button whose signals `owner` counts.
    VideoButton* ShownButton(Owner& owner, const std::string& locationID = "Revive") {
        // The order matters: the service is there before the button exists, and the owner listens
        // before the window is shown, so no signal raised on showing can be missed.
        WithService();
        VideoButton* button = AddButton(locationID);
        owner.Listen(*button);
        Show();
        return button;
    }
    static std::string State(const VideoButton* button) { return button->_AvailabilityState->CurrentState(); }
    static void Click(VideoButton* button) { button->Button()->OnClick().Invoke(); }
    void Show() { root->OnShowView(nullptr); }
    void Hide() { root->OnHideView(nullptr); }

    FakeAds ads;
    ParentViewBehaviour* root = nullptr;
};

TEST_F(VideoButtonTest, TheShownStateFollowsReadinessTurnedOffRemoveAdsAndReachability) {
    // One combination of inputs and the state name expected from it.
    struct Case {
        bool online, ready, removeAds, turnedOff;
        const char* state;
    };
    const Case cases[] = {
        {true, true, false, false, "Ready"},        {true, false, false, false, "Loading"},
        {false, true, false, false, "Unavailable"}, // offline wins over a loaded video
        {true, true, true, false, "Ready"},         // remove-ads alone keeps videos
        {true, true, true, true, "Loading"},        // remove-ads with videos turned off
        {true, true, false, true, "Loading"},       // turned off counts even without remove-ads
    };
    WithService();
    VideoButton* button = AddButton();
    // One button serves all six cases. The inputs change only while it is hidden, so the state
    // checked is the one that Show works out afresh, not one left from the case before.
    for (const Case& c : cases) {
        engine::Application::SetInternetReachability(c.online
                                                         ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
        ads.rewardedVideoReady = c.ready;
        ads.SetHasRemoveAds(c.removeAds);
        ads.rewardedVideoTurnedOff = c.turnedOff;
        Show();
        EXPECT_EQ(State(button), c.state) << c.online << c.ready << c.removeAds << c.turnedOff;
        Hide();
    }
}

TEST_F(VideoButtonTest, AvailabilityIsFollowedOnlyWhileShown) {
    WithService();
    ads.rewardedVideoReady = false;
    VideoButton* button = AddButton();
    Show();
    EXPECT_EQ(State(button), "Loading");
    // The setter reaches a shown button at once, with no further Show. Line-up code elsewhere
    // writes the plain field when the button should not hear of the change.
    ads.SetRewardedVideoReady(true);
    EXPECT_EQ(State(button), "Ready");
    Hide();
    ads.SetRewardedVideoReady(false);
    // The display keeps its old state although the service now has no video; a hidden button is
    // not updated.
    EXPECT_EQ(State(button), "Ready");
}

TEST_F(VideoButtonTest, AWatchedOrCanceledVideoIsReportedOnceAndTheStateRefreshed) {
    for (const bool watched : {true, false}) {
        Owner owner;
        // Different location ids keep the two passes apart, since the button of the first stays
        // under the window while the second runs.
        VideoButton* button = ShownButton(owner, watched ? "Watch" : "Cancel");
        Click(button);
        ASSERT_EQ(ads.PlayingLocation(), button->LocationID());
        EXPECT_EQ(State(button), "Loading"); // waiting for the video
        ads.FinishVideo(watched);
        ads.PublishResult(button->LocationID(), watched); // a later result no longer reaches it
        // The result was sent twice, by FinishVideo and by PublishResult, so a subscription that
        // outlived the first would give 2 here.
        EXPECT_EQ(owner.watched, watched ? 1 : 0);
        EXPECT_EQ(owner.canceled, watched ? 0 : 1);
        EXPECT_EQ(owner.notAvailable, 0);
        EXPECT_EQ(State(button), "Ready");
        Hide();
    }
}

TEST_F(VideoButtonTest, ARefusedVideoRaisesNotAvailableAndRefreshesTheState) {
    ads.refuseStart = true;
    Owner owner;
    VideoButton* button = ShownButton(owner);
    Click(button);
    // The request is recorded even though the video is refused, which shows that the click did
    // reach the service.
    EXPECT_EQ(ads.videoRequests, std::vector<std::string>{"Revive"});
    EXPECT_EQ(owner.notAvailable, 1);
    ads.PublishResult("Revive", true); // never subscribed
    EXPECT_EQ(owner.watched, 0);
    EXPECT_EQ(State(button), "Ready");
}

TEST_F(VideoButtonTest, OfflineWithALoadedVideoAClickStillAsksTheService) {
    // Set before the button is shown, because the first state checked is worked out on showing.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Owner owner;
    VideoButton* button = ShownButton(owner);
    EXPECT_EQ(State(button), "Unavailable");
    Click(button);
    EXPECT_EQ(ads.startedVideos, std::vector<std::string>{"Revive"});
    // Being offline also wins over waiting: with a video playing, an online button would say
    // "Loading" here.
    EXPECT_EQ(State(button), "Unavailable");
    ads.FinishVideo(true);
    EXPECT_EQ(owner.watched, 1);
}

TEST_F(VideoButtonTest, AResultForAnotherLocationLeavesTheButtonWaiting) {
    Owner owner;
    VideoButton* button = ShownButton(owner);
    Click(button);
    ads.PublishResult("DoubleReward", true);
    // The sum covers both outcomes at once: a result for another location may count neither as
    // watched nor as canceled.
    EXPECT_EQ(owner.watched + owner.canceled, 0);
    ads.FinishVideo(true);
    EXPECT_EQ(owner.watched, 1);
}

TEST_F(VideoButtonTest, HiddenDuringTheVideoTheResultStillArrivesOnce) {
    Owner owner;
    VideoButton* button = ShownButton(owner);
    Click(button);
    // Hiding must not drop the wait for the result, and showing again must not add a second one;
    // the single count below covers both.
    Hide();
    Show();
    ads.rewardedVideoReady = false; // refreshed from the service after the result
    ads.FinishVideo(true);
    EXPECT_EQ(owner.watched, 1);
    EXPECT_EQ(State(button), "Loading");
}

TEST_F(VideoButtonTest, ASecondClickWhileTheFirstVideoPlaysIsRefused) {
    Owner owner;
    VideoButton* button = ShownButton(owner);
    Click(button);
    Click(button);
    // The refused second click raises NotAvailable but leaves the first video's wait in place, so
    // finishing it still counts once.
    EXPECT_EQ(owner.notAvailable, 1);
    EXPECT_EQ(ads.startedVideos.size(), 1u);
    ads.FinishVideo(true);
    EXPECT_EQ(owner.watched, 1);
}

TEST_F(VideoButtonTest, WithoutLocationIDTheButtonMakesADecimalOne) {
    WithService();
    VideoButton* first = AddButton("");
    VideoButton* second = AddButton("");
    for (const VideoButton* button : {first, second}) {
        const std::string& id = button->LocationID();
        ASSERT_FALSE(id.empty());
        std::size_t used = 0;
        // `used` is how many characters were read as a number: "12ab" would give 2 against a size
        // of 4 and fail. The 64-bit parse lets an id outside the 32-bit range reach the range
        // checks below, which accept negative ids and exclude INT32_MAX itself.
        const long long value = std::stoll(id, &used);
        EXPECT_EQ(used, id.size()) << id;
        EXPECT_GE(value, INT32_MIN);
        EXPECT_LT(value, INT32_MAX);
    }
    EXPECT_NE(first->LocationID(), second->LocationID());
}

TEST_F(VideoButtonTest, WithoutAdvertServiceTheButtonWaitsAndAClickIsNotAvailable) {
    // WithService is left out on purpose: the button has to cope with finding no service both when
    // shown and when clicked.
    VideoButton* button = AddButton();
    Owner owner;
    owner.Listen(*button);
    Show();
    EXPECT_EQ(State(button), "Loading");
    Click(button);
    EXPECT_EQ(owner.notAvailable, 1);
    Hide();
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
