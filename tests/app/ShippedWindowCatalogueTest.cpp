// The shipped registry holds types of every subsystem, so this test of the window catalogue links the
// whole system.
#include "menus/tutorials/QNTutorialStepList.h"
#include "menus/tutorials/TutorialStartTriggerTask.h"
#include "menus/windows/RateWindowPopup.h"
#include "menus/windows/ResumeProgressPopup.h"
#include "meta/battlepass/BattlePassWindowPopup.h"
#include "meta/dailyrewards/DailyRewardsPopup.h"
#include "meta/offers/SpecialOfferPopup.h"
#include "meta/offline/OfflineEarningsPopup.h"
#include "meta/shop/ChapterPackPopup.h"

#include "view/game/TaskQueue.h"
#include "view/game/WindowProvider.h"

#include "tests/engine/EngineTest.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using WindowProviderTest = engine::test::EngineTest;

TEST_F(WindowProviderTest, TheShippedCatalogueNamesEachDefinitionAfterItsEntry) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
    // The capture starts before the first load, so whatever the catalogue or the task queue logs
    // while loading is still there for the last check of the test.
    engine::LogCapture log;
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    ASSERT_NE(provider, nullptr);
    const struct {
        const char* entry;
        const WindowProvider::Definition& definition;
    } entries[] = {
        {"Blessing", provider->Blessing()},
        {"Reinforcement", provider->Reinforcement()},
        {"LevelUp", provider->LevelUp()},
        {"AfterLevel", provider->AfterLevel()},
        {"AfterEvent", provider->AfterEvent()},
        {"Shop", provider->Shop()},
        {"Revive", provider->Revive()},
        {"NewChapter", provider->NewChapter()},
        {"BossSelect", provider->BossSelect()},
        {"DailyRewards", provider->DailyRewards()},
        {"Rating", provider->Rating()},
        {"Sacrifice", provider->Sacrifice()},
        {"NoticeMessage", provider->NoticeMessage()},
        {"Energy", provider->Energy()},
        {"ResumeProgress", provider->ResumeProgress()},
        {"ClaimWindow", provider->ClaimWindow()},
        {"StageRewards", provider->StageRewards()},
        {"OfflineEarnings", provider->OfflineEarnings()},
        {"ChangeName", provider->ChangeName()},
        {"BossIntro", provider->BossIntro()},
        {"FloatingSpirit", provider->FloatingSpirit()},
        {"BattlePassUnlockPopup", provider->BattlePassUnlockPopup()},
        {"SkillSelectTest", provider->SkillSelectTest()},
        {"LuckyWheel", provider->LuckyWheel()},
        {"EquipRarityUpSummary", provider->EquipRarityUpSummary()},
        {"ChapterPackPopup", provider->ChapterPackPopup()},
        {"RegisterWindow", provider->RegisterWindow()},
    };
    // Addresses of the definitions already visited, used to find two entries that lead to one
    // object.
    std::vector<const WindowDefinition*> seen;
    for (const auto& e : entries) {
        // Fatal, because the lines below dereference the definition; the other two checks let the
        // loop go on to the remaining entries.
        ASSERT_NE(e.definition, nullptr) << e.entry;
        EXPECT_EQ(e.definition->ID, e.entry);
        // The count is taken before this definition is added, so a first appearance gives 0. If
        // two entries returned the same object, the later one would count 1 and be named in the
        // failure.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), e.definition.get()), 0) << e.entry << " is shared";
        seen.push_back(e.definition.get());
    }

    // The queue is an asset of its own, loaded by path and not reached through the provider.
    const std::shared_ptr<TaskQueue> queue = engine::Resources::Load<TaskQueue>("Settings/PlayViewTaskQueue");
    ASSERT_NE(queue, nullptr);
    // The resume offer, the rate popup, the daily rewards, the offline earnings shown at most every 6
    // hours, the offer ladder, the chapter pack, the first chest's tutorial, then the battle pass's offer,
    // in that order.
    ASSERT_EQ(queue->Tasks().size(), 8u);
    // The fixed indexes 0 to 7 used from here on are valid only because the size was asserted to
    // be 8. The raw pointers do not own the tasks; the queue keeps them alive.
    const auto* pass = dynamic_cast<const BattlePassWindowPopup*>(queue->Tasks()[7].get());
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->delayBetweenPopups.timeSpan, base::runtime::TimeSpan::FromHours(6));
    // A dynamic_cast that gives nullptr means another type of task stands at that index, so these
    // casts check the order as well as the presence of the tasks.
    EXPECT_NE(dynamic_cast<const ResumeProgressPopup*>(queue->Tasks()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const RateWindowPopup*>(queue->Tasks()[1].get()), nullptr);
    // These two casts are asserted only after the loop, so a wrong type here does not hide a wrong
    // priority.
    const auto* daily = dynamic_cast<const DailyRewardsPopup*>(queue->Tasks()[2].get());
    const auto* offline = dynamic_cast<const OfflineEarningsPopup*>(queue->Tasks()[3].get());
    // Priorities must rise strictly along the list: two equal neighbours fail too. Starting at 1
    // keeps i - 1 in range, and the eight tasks give seven comparisons.
    for (std::size_t i = 1; i < queue->Tasks().size(); ++i)
        EXPECT_LT(queue->Tasks()[i - 1]->Priority(), queue->Tasks()[i]->Priority()) << i;
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(offline->delayBetweenPopups.timeSpan, base::runtime::TimeSpan::FromHours(6));
    const auto* offer = dynamic_cast<const SpecialOfferPopup*>(queue->Tasks()[4].get());
    ASSERT_NE(offer, nullptr);
    EXPECT_LT(offline->Priority(), offer->Priority());
    EXPECT_NE(dynamic_cast<const ChapterPackPopup*>(queue->Tasks()[5].get()), nullptr);
    const auto* tutorial = dynamic_cast<const TutorialStartTriggerTask*>(queue->Tasks()[6].get());
    ASSERT_NE(tutorial, nullptr);
    // The comparison is with the result of a second load, so it relies on Load returning the very
    // object that the task refers to.
    EXPECT_EQ(tutorial->tutorialPreset, engine::Resources::Load<QNTutorialStepList>("Tutorials/FirstChest"));
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
