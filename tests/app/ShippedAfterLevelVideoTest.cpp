// The after-level window's double-reward video on the shipped adverts: watched to its end it doubles
// the run's rewards and is logged as watched; closed early or failed it doubles nothing, is logged as
// cancelled or not at all, and the window still closes. The game is muted while an advert is on screen.
#include "tests/app/ShippedGameTest.h"

#include "runs/run/AfterLevelContext.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/AfterLevelWindowController.h"

#include "services/ads/IAds.h"
#include "services/ads/VideoButton.h"
#include "services/analytics/AnalyticsLogImplementation.h"

#include "view/game/WindowProvider.h"
#include "view/windows/WindowManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/audio/AudioMute.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "platform/sdk/ads/AdvertOverlay.h"
#include "platform/sdk/ads/Mediation.h"
#include "platform/sdk/ads/MediationTypes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::ads::Mediation;
using platform::sdk::ads::ShowEnd;

// One way for the video to end, with what the game must do about it.
struct VideoCase {
    const char* name;
    ShowEnd end;
    // Also decides which button closes the window at the end of the test.
    bool doubled;
    // The rewarded-video event logged, or none.
    const char* logged;
};

class ShippedAfterLevelVideo : public ShippedGameTest, public ::testing::WithParamInterface<VideoCase> {
protected:
    // Counts the lines of the analytics log that contain the text; a line with two matches counts
    // once. The file is read afresh on each call, so the count includes events logged since the
    // last one.
    std::size_t Logged(const std::string& text) const {
        std::istringstream in(ReadBytes(AnalyticsLogImplementation::kFileName));
        std::size_t count = 0;
        for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_P(ShippedAfterLevelVideo, TheVideoDoublesTheRunOnlyWhenWatchedToItsEndAndTheWindowStillCloses) {
    // Set before the first scene loads, so the adverts follow this case's ending from the start.
    platform::sdk::ads::MediationScript script;
    script.rewardedVideo.end = GetParam().end;
    script.rewardedVideo.length = 1.0f;
    Mediation::SetScript(script);
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    for (int frame = 0; frame < 1200 && !(Service<IAds>() && Service<IAds>()->IsRewardedVideoReady()); ++frame)
        driver.Step();
    ASSERT_TRUE(Service<IAds>() && Service<IAds>()->IsRewardedVideoReady());
    RunDataManager* run = Service<RunDataManager>();
    ASSERT_NE(run, nullptr);

    AfterLevelContext context;
    // The window is opened directly with a completed result, so no run has to be played first.
    context.Result = RunResultType::Completed;
    const auto record = Service<WindowManager>()->OpenWindowOnRoot(GlobalData::Get<WindowProvider>()->AfterLevel(),
                                                                   ObjectValue::Of(context));
    driver.Run(3);
    auto* window = dynamic_cast<AfterLevelWindowController*>(record->WindowController());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->videoButton.Get(), nullptr);
    window->videoButton.Get()->Button()->OnClick().Invoke();
    // A failed video is not expected to put an advert on screen, so that case starts out as true.
    // The others start as false, so the test fails if no overlay ever appears.
    bool mutedWhileShown = GetParam().end == ShowEnd::Failed;
    for (int frame = 0; frame < 600; ++frame) {
        if (Mediation::Overlay() != nullptr)
            mutedWhileShown = engine::AudioMute::SoundMuted() && engine::AudioMute::MusicMuted();
        driver.Step();
        // The overlay may take some frames to appear, so its absence ends the wait only from frame
        // 11 on. A failed video has no overlay to wait for and uses all 600 frames, which leaves
        // time for a late event or reward to show up.
        if (GetParam().end != ShowEnd::Failed && Mediation::Overlay() == nullptr && frame > 10) break;
    }
    // A close without a reward is a cancel only once the reward's grace has passed.
    driver.Run(60);
    EXPECT_EQ(Mediation::Overlay(), nullptr) << "the advert closed";
    EXPECT_TRUE(mutedWhileShown);
    EXPECT_FALSE(engine::AudioMute::SoundMuted()) << "the sound is back";
    EXPECT_EQ(run->DoubleCoins, GetParam().doubled);
    // The closing quote is part of the searched text, so a longer event name does not match. For
    // the failed video the expected name is empty and equals neither event, so both counts must be
    // 0; in the other cases one is 1 and the other 0.
    for (const char* event : {"video_ad_watched", "video_ad_cancel"})
        EXPECT_EQ(Logged(std::string(R"("name":")") + event + "\""), std::string(event) == GetParam().logged ? 1u : 0u)
            << event;
    if (GetParam().doubled) {
        EXPECT_EQ(Logged(R"("name":"ads_watched_rew")"), 1u) << "the rewarded-video count as a user property";
    }

    // A doubled run is left through the continue button, the others through the close button. The
    // active check proves that the button is really on offer in that state.
    engine::Button* close = GetParam().doubled ? window->continueButton.Get() : window->closeButton.Get();
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->GetSceneObject()->ActiveInHierarchy());
    close->OnClick().Invoke();
    driver.Run(60);
    // The time scale is global, so it is set back to normal and a value changed while the window
    // was open does not carry over.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NE(record->State(), WindowState::Opened) << "the window closes";
}

// The generator turns each case's name into the test's suffix, as in
// "Ends/ShippedAfterLevelVideo", the test name and "/ClosedEarly". GoogleTest needs these names to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ends, ShippedAfterLevelVideo,
                         ::testing::Values(VideoCase{"Watched", ShowEnd::Watched, true, "video_ad_watched"},
                                           VideoCase{"ClosedEarly", ShowEnd::ClosedEarly, false, "video_ad_cancel"},
                                           VideoCase{"Failed", ShowEnd::Failed, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
