#include "runs/ui/ProfileLevelUpDisplayController.h"

#include "runs/ui/PlayerLevelDisplayController.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "services/ads/RemoveAdsRewardDefinition.h"

#include "persistence/savedata/LevelUpRow.h"
#include "persistence/savedata/LevelUpTable.h"
#include "persistence/savedata/PlayerProfileManager.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {

namespace QUARNIS_FILE_SCOPE {

// A loaded profile at level 1, levels 2, 3 and 4 needing 10, 20 and 30 experience, each with a reward,
// 5 experience, and the bar (0.6 s for a full bar) made before the run's experience is added.
class ProfileLevelUpDisplayControllerTest : public SaveDataTest {
protected:
    ProfileLevelUpDisplayControllerTest() {
        LoadAll();
        RegisterService<IGlobalRewardClaimer>(&claimer);
        auto table = engine::Asset::CreateInstance<LevelUpTable>();
        const auto reward = std::make_shared<RemoveAdsRewardDefinition>();
        table->levelUpRewardTable = {LevelUpRow{0, 10, reward}, LevelUpRow{0, 20, reward}, LevelUpRow{0, 30, reward}};
        profile = engine::SceneObject::Create("Profile")->AddComponent<PlayerProfileManager>();
        profile->levelUpTable = table;
        profile->SetHighestCelebratedLevel(profile->CurrentLevel());
        profile->SetCurrentExperience(5);

        engine::SceneObject* object = engine::SceneObject::Create("Bar");
        engine::ConstructionBatch batch;
        bar = object->AddComponent<engine::Image>();
        text = object->AddComponent<engine::Text>();
        auto* level = object->AddComponent<PlayerLevelDisplayController>();
        level->levelText = text;
        display = object->AddComponent<ProfileLevelUpDisplayController>();
        display->playerLevel = level;
        display->progressBar = bar;
    }
    ~ProfileLevelUpDisplayControllerTest() override { UnregisterService<IGlobalRewardClaimer>(&claimer); }

    // Runs frames of 0.02 s up to `seconds` after the update started.
    void RunTo(float seconds) {
        while (elapsed + 0.001f < seconds) {
            driver.Step();
            elapsed += 0.02f;
        }
    }

    RecordingClaimer claimer;
    PlayerProfileManager* profile = nullptr;
    engine::Image* bar = nullptr;
    engine::Text* text = nullptr;
    ProfileLevelUpDisplayController* display = nullptr;
    float elapsed = 0.0f;
};

TEST_F(ProfileLevelUpDisplayControllerTest, TwoLevelsFillTheBarTwiceEachWithItsRewardThenToTheFractionLeft) {
    // The bar as created: level 1 and the share of the next level's experience.
    ASSERT_EQ(text->GetText(), "1");
    ASSERT_FLOAT_EQ(bar->FillAmount(), 0.5f);

    profile->SetCurrentExperience(35);
    ASSERT_EQ(profile->CurrentLevel(), 3);
    display->PerformUpdate();
    EXPECT_EQ(claimer.claimed.size(), 2u); // both levels' rewards granted at once
    EXPECT_EQ(profile->HighestCelebratedLevel(), 3);

    // Out-quad steps: (1 - 0.5) x 0.6 s from the half bar, then 0.6 s from empty, then (1/6) x 0.6 s.
    RunTo(0.15f); // half-way through the first step: 0.5 + 0.5 x 0.75
    EXPECT_EQ(text->GetText(), "1");
    EXPECT_NEAR(bar->FillAmount(), 0.875f, 0.06f);
    RunTo(0.6f); // the first new level shown, the emptied bar half-way through its refill
    EXPECT_EQ(text->GetText(), "2");
    EXPECT_NEAR(bar->FillAmount(), 0.75f, 0.06f);
    RunTo(1.2f);
    EXPECT_EQ(text->GetText(), "3");
    EXPECT_FLOAT_EQ(bar->FillAmount(), 5.0f / 30.0f);
    EXPECT_EQ(claimer.previews, 2); // each level's reward previewed for its fly-in

    // A later window hands out nothing again and runs only the final step.
    display->PerformUpdate();
    elapsed = 0.0f;
    RunTo(0.5f);
    EXPECT_EQ(claimer.claimed.size(), 2u);
    EXPECT_EQ(claimer.previews, 2);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 5.0f / 30.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
