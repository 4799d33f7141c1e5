/*
 * Tests the window that offers a skill in return for watching a video. The fixture fills the drop
 * table with one known skill, so the offer is predictable, and each test opens the window, plays
 * the video and runs a few frames so that the window can close. Results are read from the skill's
 * level, the active skills and the popups.
 */
#include "runs/ui/ReinforcementWindowController.h"

#include "tests/runs/skills/SkillFixture.h"
#include "tests/runs/ui/RunWindowFixture.h"
#include "tests/runs/ui/WatchedVideos.h"

#include "runs/skills/SkillStaticDropTable.h"

#include "engine/assets/Resources.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ReinforcementWindowControllerTest : public RunWindowFixtureOf<SkillFixture> {
protected:
    ReinforcementWindowControllerTest() {
        Load();
        sounds->WindowPopup = "WindowPopup";
        table = engine::Resources::Load<SkillStaticDropTable>("skills/Tables/Reinforcement");
        fire = Skill("Fire");
        Fill(fire);
    }
    // Leaves one skill in the table, or none for null. Clearing first matters because the table is
    // a loaded resource that the window also draws from.
    void Fill(const std::shared_ptr<SkillDefinition>& skill) {
        table->dropTable.skills.clear();
        if (skill) table->dropTable.skills.emplace_back(skill);
    }
    static long Played(const std::string& group) {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return std::count_if(played.begin(), played.end(), [&](const auto& sound) { return sound.group == group; });
    }

    WatchedVideos videos;
    std::shared_ptr<SkillStaticDropTable> table;
    std::shared_ptr<SkillDefinition> fire;
};

TEST_F(ReinforcementWindowControllerTest, TheWatchedVideoAddsTheOfferedSkillWithItsNotificationAndCloses) {
    // Brings the skill to level 1, which is why the offer shows "II" and the video ends at level
    // 2.
    skills->AddSkill(fire, false);
    auto* window = Open<ReinforcementWindowController>("Reinforcement");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->skillDisplay.Get()->CurrentSkill(), fire);
    EXPECT_EQ(window->skillDisplay.Get()->level.Get()->GetText(), "II") << "the level it would reach";
    EXPECT_EQ(Played("WindowPopup"), 1);

    EXPECT_TRUE(IsOpen()) << "nothing is added before the video";
    EXPECT_EQ(fire->CurrentLevel(), 1);
    EXPECT_TRUE(Popups().empty());
    videos.Watch(window->claimButton.Get());
    // A second report of the same video. Were it counted, the skill would reach level 3 and a
    // second popup would appear.
    window->OnVideoWatched();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(fire->CurrentLevel(), 2) << "added once";
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(ReinforcementWindowControllerTest, AnOfferWithNoSkillShowsNoneAndTheVideoAddsNothing) {
    auto* window = Open<ReinforcementWindowController>("Reinforcement");
    ASSERT_NE(window, nullptr);
    // The first opening had a skill on display. Reopening the same window with an empty table
    // shows that the offer is drawn again and the old display is hidden.
    window->CloseWindow();
    driver.Run(3);
    Fill(nullptr);
    // Same object as before, so state left by the first opening could leak into this one.
    ASSERT_EQ(Open<ReinforcementWindowController>("Reinforcement"), window);
    EXPECT_FALSE(window->skillDisplay.Get()->GetSceneObject()->ActiveSelf());
    videos.Watch(window->claimButton.Get());
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(skills->ActiveSkills.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
