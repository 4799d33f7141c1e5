/*
 * Checks how the target frame rate is stored, loaded and announced. The tests go through the
 * static functions of FrameRateSetter and read the results back from the engine's Application and
 * Prefs. A rate of -1 is the engine's own setting, which stays in place when no usable rate is
 * stored.
 */
#include "core/services/FrameRateSetter.h"

#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Application;
using engine::Prefs;

class FrameRateSetterTest : public engine::test::EngineTest {
protected:
    // A fixture object is built for each test, so the folder is made anew for each one.
    engine::testing::TempDataFolder data_{"frame-rate-setter"};
};

TEST_F(FrameRateSetterTest, WithNothingStoredTheLoadLeavesTheEnginesRate) {
    EXPECT_EQ(FrameRateSetter::GetDefaultSavedFPSValue(), FrameRateSetter::DefaultSaveValue);
    FrameRateSetter::ApplySavedFrameRate();
    EXPECT_EQ(Application::TargetFrameRate(), -1);
}

TEST_F(FrameRateSetterTest, OnlyAStoredRateAboveZeroIsAppliedAtLoad) {
    const std::pair<int, int> cases[] = {{30, 30}, {60, 60}, {0, -1}, {-5, -1}};
    for (const auto& [stored, applied] : cases) {
        // Without this reset the rate of 60 from the second case would remain and hide that 0 and
        // -5 are ignored.
        Application::SetTargetFrameRate(-1);
        Prefs::SetInt("TargetFPS", stored);
        FrameRateSetter::ApplySavedFrameRate();
        EXPECT_EQ(Application::TargetFrameRate(), applied) << stored;
    }
}

TEST_F(FrameRateSetterTest, SettingARateAppliesStoresSavesOnceAndAnnouncesTheRateReadBack) {
    std::vector<int> announced;
    // Kept in a variable because the same delegate is needed again for RemoveListener.
    auto listener = base::runtime::Delegate<void(int)>::FromLambda([&](int fps) { announced.push_back(fps); });
    FrameRateSetter::OnTargetFpsChanged().AddListener(listener);
    const std::size_t savesBefore = Prefs::SaveCount();

    FrameRateSetter::SetTargetFps(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Prefs::GetInt("TargetFPS"), 60);
    EXPECT_EQ(Prefs::SaveCount(), savesBefore + 1);
    EXPECT_EQ(announced, std::vector<int>{60});

    // A new process reads the stored choice back from the file.
    Prefs::ResetCache();
    EXPECT_EQ(FrameRateSetter::GetDefaultSavedFPSValue(), 60);
    // The signal is reached through a static function and can outlive this test, while the
    // listener writes to a local vector, so it has to be taken off here.
    FrameRateSetter::OnTargetFpsChanged().RemoveListener(listener);
}

TEST_F(FrameRateSetterTest, TheDefaultRateAppliesOnlyWhileNoChoiceIsStored) {
    FrameRateSetter::SetDefaultFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    // The default is applied without being stored, so it does not count as a choice by the user.
    EXPECT_FALSE(Prefs::HasKey("TargetFPS"));

    FrameRateSetter::SetTargetFps(30);
    FrameRateSetter::SetDefaultFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
