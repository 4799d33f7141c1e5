// The meta game's saves over a relaunch of the shipped game: the battle pass, events, offers and time
// reward files keep what was played; a damaged one is reported, kept aside and starts from its
// defaults, while the others still load.
#include "tests/app/ShippedGameTest.h"

#include "meta/battlepass/BattlePassManager.h"
#include "meta/battlepass/BattlePassSO.h"
#include "meta/events/EventsDataSO.h"
#include "meta/records/OfferDataSO.h"
#include "meta/records/TimeRewardSO.h"

#include "runs/worlds/GameModeManager.h"

#include "services/records/PremiumRewardType.h"

#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/data/UDateTime.h"
#include "core/services/Services.h"

#include "base/runtime/DateTime.h"
#include "engine/core/Log.h"
#include "engine/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::DateTimeKind;
using Vanto::DataStructures::UDateTime;

// The helpers run in a fixed order: boot, Play, Relaunch, then PassKept and ExpectTheOthersKept.
// The two checks repeat the literals that Play writes, so a value changed in one place must be
// changed in the other.
class ShippedMetaSaves : public ShippedGameTest {
protected:
    // The first load only serves to mark the tutorial completed; it is the relaunch after it that
    // waits for the play screen.
    void BootToThePlayScreen() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Relaunch();
    }
    // The wait for the play screen is bounded at 600 steps. A fatal assertion here returns from
    // this helper alone, which is why the test checks the pass service for null before using it.
    void Relaunch() {
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(10);
    }

    // The played state of each of the four files.
    static void Play() {
        BattlePassManager* pass = Service<BattlePassManager>();
        ASSERT_NE(pass, nullptr);
        // Every pass value differs from the default the test expects later (tier 3 against 1,
        // kills 5 against 0, claim and seen flag true against false), so a lost save cannot look
        // like a kept one.
        pass->SetCurrentTier(3);
        SaveData::BattlePass()->SetCurrentKilledEnemies(5);
        pass->SetTierRewardClaimed(1, PremiumRewardType::Free, true);
        pass->SetHasSeenLatestSeason(true);
        SaveData::EventsData()->SetDailyTaskStartCount("DailyTaskTest", 2);
        SaveData::OfferData()->SetDailyDealsAdRefreshLeft(1);
        SaveData::TimeReward()->SetStartTimeReward(UDateTime(DateTime(2026, 2, 1, 8, 30, 0, DateTimeKind::Utc)));
    }
    // All four values must hold at once. The service is not checked for null here, so the caller
    // has to do that first.
    static bool PassKept() {
        const BattlePassManager* pass = Service<BattlePassManager>();
        return pass->CurrentTier() == 3 && pass->CurrentKilledEnemies() == 5 &&
               pass->GetTierRewardClaimed(1, PremiumRewardType::Free) && pass->HasSeenLatestSeason();
    }
    static void ExpectTheOthersKept() {
        // The events gate is not among them: the events service works it out again at every start.
        EXPECT_EQ(SaveData::EventsData()->DailyTaskStartCount("DailyTaskTest"), 2);
        EXPECT_EQ(SaveData::OfferData()->DailyDealsAdRefreshLeft(), 1);
        // The saved value is a UDateTime and is converted to DateTime, then compared with the same
        // UTC moment that Play stored.
        EXPECT_TRUE(static_cast<DateTime>(SaveData::TimeReward()->StartTimeReward()) ==
                    DateTime(2026, 2, 1, 8, 30, 0, DateTimeKind::Utc));
    }
};

TEST_F(ShippedMetaSaves, TheyCarryTheirStatesAcrossARelaunchAndADamagedOneStartsFromItsDefaults) {
    BootToThePlayScreen();
    ASSERT_NE(Service<BattlePassManager>(), nullptr);
    Play();
    driver.Run(10);
    Relaunch();
    ASSERT_NE(Service<BattlePassManager>(), nullptr);
    EXPECT_TRUE(PassKept()) << "the same season keeps its tier, kills, claims and seen flag";
    ExpectTheOthersKept();

    // No frame is stepped between this write and the relaunch, so the next start is what meets the
    // damaged bytes.
    WriteBytes("battlepass.dat", "not a save at all");
    // The capture begins after the good relaunch, so only entries logged from here on can count as
    // the report.
    engine::LogCapture log;
    Relaunch();
    // The pass is fetched again because the earlier checks used the service of the previous
    // launch.
    const BattlePassManager* pass = Service<BattlePassManager>();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->CurrentTier(), 1);
    EXPECT_EQ(pass->CurrentKilledEnemies(), 0);
    EXPECT_FALSE(pass->GetTierRewardClaimed(1, PremiumRewardType::Free));
    EXPECT_FALSE(pass->HasSeenLatestSeason());
    EXPECT_EQ(ReadBytes("battlepass.bkp"), "not a save at all") << "the damaged file is kept aside";
    bool reported = false;
    // One entry is enough, but it must be at a level other than Info or Log and hold the name in
    // single quotes, so an ordinary message about the file does not count.
    for (const engine::LogEntry& entry : log.Entries())
        reported = reported || (entry.level != engine::LogLevel::Info && entry.level != engine::LogLevel::Log &&
                                entry.message.find("'battlepass'") != std::string::npos);
    EXPECT_TRUE(reported) << "the damaged file is named in the log";
    // These values were set once, before the first relaunch, so they have now outlived two
    // relaunches, the second beside a damaged file.
    ExpectTheOthersKept();
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
