/*
 * Opens the daily rewards window against a fake ad service and follows its two buttons from hidden
 * to shown, through a video request, to closing. The frame driver supplies the passing time, and
 * the results list inherited from the fixture tells whether the window has closed. Video results
 * are dispatched by the tests themselves, so no real advert is played.
 */
#include "menus/windows/DailyRewardsController.h"

#include "tests/menus/windows/MenuWindowFixture.h"
#include "tests/services/support/FakeAds.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class DailyRewardsControllerTest : public MenuWindowFixture {
protected:
    DailyRewardsControllerTest() { RegisterService<IAds>(&ads); }
    ~DailyRewardsControllerTest() override {
        // The time scale is shared engine state; a test that stopped the clock would otherwise
        // leave it stopped for the tests after it.
        engine::Time::SetTimeScale(1.0f);
        UnregisterService<IAds>(&ads);
    }

    // Also stores the window in the member, so a second Open in one test replaces the pointer used
    // by the checks.
    DailyRewardsController* Open() {
        window = OpenWindow<DailyRewardsController>("DailyRewardsVideo");
        return window;
    }
    static bool Shown(const engine::Button* button) { return button->GetSceneObject()->ActiveSelf(); }

    FakeAds ads;
    DailyRewardsController* window = nullptr;
};

// Both buttons wait for the delay in real time, so a stopped game clock does not keep them back; the
// video button only for a player whose videos are on.
TEST_F(DailyRewardsControllerTest, TheButtonsAppearAfterTheDelayInRealTimeTheVideoOnlyWithVideosOn) {
    for (const bool videosOff : {false, true}) {
        SCOPED_TRACE(videosOff);
        // Set before opening, because the window decides from it whether the video button will
        // appear.
        SaveData::AppData()->SetVideoAdsOff(videosOff);
        engine::Time::SetTimeScale(0.0f);
        ASSERT_NE(Open(), nullptr);
        ASSERT_NE(window->ClaimButton.Get(), nullptr);
        ASSERT_NE(window->VideoButton.Get(), nullptr);
        EXPECT_FALSE(Shown(window->ClaimButton.Get()));
        EXPECT_FALSE(Shown(window->VideoButton.Get()));
        EXPECT_TRUE(window->Scroller.Get()->Enabled());
        EXPECT_FALSE(window->ChestClaimObject.Get()->ActiveSelf());
        // The delay must end between these checks: the claim button is still hidden after 15
        // frames and visible after 45.
        driver.Run(15);
        EXPECT_FALSE(Shown(window->ClaimButton.Get())) << "before the delay";
        driver.Run(30);
        EXPECT_TRUE(Shown(window->ClaimButton.Get()));
        EXPECT_EQ(Shown(window->VideoButton.Get()), !videosOff);
        Close();
    }
}

// Each opening starts over: the days do not scroll and both buttons are hidden until it has opened.
TEST_F(DailyRewardsControllerTest, BeforeEachOpeningTheDaysStopScrollingAndTheButtonsHide) {
    ASSERT_NE(Open(), nullptr);
    driver.Run(40);
    ASSERT_TRUE(Shown(window->ClaimButton.Get()));
    // Prepares the window that is already open, with its buttons showing, so the hidden state
    // found afterwards must come from the preparation and not from a fresh window.
    static_cast<BaseWindowController*>(window)->PrepareToOpenWindow(ObjectValue());
    EXPECT_FALSE(window->Scroller.Get()->Enabled());
    EXPECT_FALSE(Shown(window->ClaimButton.Get()));
    EXPECT_FALSE(Shown(window->VideoButton.Get()));
}

TEST_F(DailyRewardsControllerTest, AVideoClickPlaysTheDoublingVideoOnlyWhenOneIsReady) {
    ASSERT_NE(Open(), nullptr);
    driver.Run(40);
    // With no video ready the click must not even send a request. The window stays open, so the
    // same button can be pressed again once a video is ready.
    ads.rewardedVideoReady = false;
    window->VideoButton.Get()->OnClick().Invoke();
    EXPECT_TRUE(ads.videoRequests.empty());
    ads.rewardedVideoReady = true;
    window->VideoButton.Get()->OnClick().Invoke();
    EXPECT_EQ(ads.startedVideos, (std::vector<std::string>{"DailyRewardDouble"}));
}

TEST_F(DailyRewardsControllerTest, OnlyAVideoWatchedToItsEndForItsLocationClosesTheWindow) {
    struct Case {
        const char* location;
        bool completed;
        bool closes;
    };
    // The first two cases each miss one condition: the right location but cancelled, then
    // completed but for another location. The closing case has to come last, since all three share
    // one open window.
    const Case cases[] = {
        {"DailyRewardDouble", false, false},
        {"Revive", true, false},
        {"DailyRewardDouble", true, true},
    };
    ASSERT_NE(Open(), nullptr);
    driver.Run(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.location) + (c.completed ? " completed" : " cancelled"));
        ads.OnRewardedVideoResultSignal().Dispatch(c.location, c.completed);
        driver.Run(30);
        EXPECT_EQ(results.size(), c.closes ? 1u : 0u);
    }
}

TEST_F(DailyRewardsControllerTest, TheBackKeyLeavesItOpenAndClosingTurnsTheLoadingPopupOff) {
    ASSERT_NE(Open(), nullptr);
    driver.Run(40);
    // The back key must produce no result even after 30 more frames, which leaves time for a
    // delayed close.
    window->HandleBackKeyPress();
    driver.Run(30);
    EXPECT_TRUE(results.empty());
    // Turned on by hand so that finding it off after the close shows the window did it.
    window->LoadingPopUp.Get()->SetActive(true);
    Close();
    driver.Run(30);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(window->LoadingPopUp.Get()->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
