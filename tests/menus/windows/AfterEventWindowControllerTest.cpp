/*
 * Opens the after-event window with the result of an ended run and checks its texts, picture and
 * progress, and what it does with the reward of the unfinished room. The fixture registers the run
 * data, the loot service and a recording claimer before a window opens; Ended then wraps the run
 * result in the context the window receives. For a death, the window takes a share of the room's
 * reward, has it claimed, and adds it to the run's loot when the claim is accepted.
 */
#include "menus/windows/AfterEventWindowController.h"

#include "meta/dailytasks/DailyTaskGameBundle.h"

#include "tests/meta/dailytasks/DailyTasksFixture.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "runs/loot/LootManager.h"
#include "runs/run/AfterLevelContext.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/IRewardReveal.h"

#include "view/behaviours/ObjectValue.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/IntCurrencyDivider.h"
#include "economy/rewards/RewardDivider.h"
#include "economy/rewards/SingleIntCurrencyDivider.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The after-event window of tests/fixtures/menus/Windows/AfterEvent over the daily tasks' world (task
// "C" current, two starts), the run data with a claimed "Gold 150" and a room reward of 100 gold in
// the room being played, the loot service's divider and a recording claimer.
class AfterEventWindowControllerTest : public RunWindowFixtureOf<DailyTasksFixture> {
protected:
    // The services are registered here, ahead of the first Ended call, so the window finds them
    // when it opens. The gold definition already exists at this point, since member initialisers
    // run before the constructor body.
    AfterEventWindowControllerTest() : RunWindowFixtureOf(std::string(QUARNIS_TEST_FIXTURES) + "/menus") {
        Load();
        RegisterService<IGlobalRewardClaimer>(&claimer);
        gold->SetUniqueID("Gold");
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        auto earned = std::make_shared<CurrencyIntRewardInstance>(gold, 150);
        // The flag tells the loot earned earlier from a share added later: Describe writes this
        // reward as "Gold 150*", with a star, and a new share without one.
        earned->SetIsClaimed(true);
        runData->RunRewards =
            std::make_shared<MultiRewardInstance>(std::make_shared<RewardInstanceList>(RewardInstanceList{earned}));
        runData->SetGeneratedRewardsForRun(std::make_shared<RunDataManager::RewardList>(
            RunDataManager::RewardList{std::make_shared<CurrencyIntRewardInstance>(gold, 100)}));
        // Makes the single generated reward, the 100 gold, the one of the room being played.
        runData->SetNextRoomNumber(1);
        // The dividers are nested: the reward divider holds one divider per reward type, and the
        // int currency divider in turn holds the one that splits a single currency amount.
        auto ints = engine::Asset::CreateInstance<IntCurrencyDivider>();
        ints->SingleIntCurrencyDivider = engine::Asset::CreateInstance<SingleIntCurrencyDivider>();
        auto divider = engine::Asset::CreateInstance<RewardDivider>();
        divider->SingleTypeDividers = {ints};
        loot = engine::SceneObject::Create("Loot")->AddComponent<LootManager>();
        loot->SetLootDivider(divider);
        RegisterService<LootManager>(loot);
    }
    // Unregistering in the destructor body comes before the members are destroyed, so no service
    // entry points at the dead claimer.
    ~AfterEventWindowControllerTest() override {
        UnregisterService<IGlobalRewardClaimer>(&claimer);
        UnregisterService<RunDataManager>(runData);
        UnregisterService<LootManager>(loot);
    }

    // Takes two separate percentages: completed is that of the whole run and drives the progress
    // display, room is that of the current stage and decides the kept share of its reward.
    // tasks[2] is the task "C".
    AfterEventWindowController* Ended(RunResultType result, int completed, int room) {
        AfterLevelContext context;
        context.Result = result;
        context.CompletedPercentage = completed;
        context.CurrentStageCompletedPercentage = room;
        context.GameBundle = std::make_shared<DailyTaskGameBundle>(tasks[2], nullptr, nullptr);
        return Open<AfterEventWindowController>("AfterEvent", ObjectValue::Of(context));
    }
    // Runs on after the request so the closing can finish before a loop opens the window for its
    // next case.
    void Close(AfterEventWindowController* window) {
        window->CloseWindow();
        driver.Run(30);
    }

    RecordingClaimer claimer;
    RunDataManager* runData = nullptr;
    LootManager* loot = nullptr;
    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
};

TEST_F(AfterEventWindowControllerTest, ACompletedRunShowsAllOfItAndAnEndedOneItsPercentage) {
    // A completed run shows 100% and a full bar even though its context says 40; the other results
    // show their own number, with 37 giving a fill of 0.37. The room percentage stays 0
    // throughout, so no share of a reward is involved.
    const struct {
        RunResultType result;
        int completed;
        const char* text;
        float fill;
        bool toggle;
    } cases[] = {
        {RunResultType::Completed, 40, "100%", 1.0f, true},
        {RunResultType::Died, 37, "37%", 0.37f, false},
        {RunResultType::Surrender, 0, "0%", 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AfterEventWindowController* window = Ended(c.result, c.completed, 0);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->progressText->GetText(), c.text);
        EXPECT_FLOAT_EQ(window->progressFill->FillAmount(), c.fill);
        EXPECT_EQ(window->completedToggle->State(), c.toggle);
        Close(window);
    }
}

TEST_F(AfterEventWindowControllerTest, ADeathKeepsATenthOfTheRoomsRewardPerTenthClearedClaimedAndAddedToTheLoot) {
    // Tenths are counted whole. At 9 percent there is no full tenth and the loot stays as it was;
    // 10 percent is one tenth, so 10 of the 100 gold; 100 percent keeps the full 100.
    const struct {
        int room;
        const char* claimed;
        const char* loot;
    } cases[] = {
        {9, "", "Gold 150*"},
        {10, "Gold 10", "Gold 150*, Gold 10"},
        {100, "Gold 100", "Gold 150*, Gold 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        // The claimer records across cases, so its list is emptied before each window opens.
        claimer.claimed.clear();
        AfterEventWindowController* window = Ended(RunResultType::Died, 50, c.room);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(claimer.claimed, c.claimed[0] ? std::vector<std::string>{c.claimed} : std::vector<std::string>{});
        EXPECT_EQ(Describe(runData->RunRewards), c.loot) << "the kept share is added to the run's loot";
        Close(window);
        // The kept share was added to the run's list, so the list is put back to the claimed 150
        // alone; otherwise the next case would start with the gold of this one.
        auto earned = std::make_shared<CurrencyIntRewardInstance>(gold, 150);
        earned->SetIsClaimed(true);
        runData->RunRewards->Rewards()->assign({earned});
    }
}

TEST_F(AfterEventWindowControllerTest, ARefusedPartialRewardIsNotAddedToTheLoot) {
    // The same run as the 100 percent case above, which would keep 100 gold, but with the claim
    // refused. The loot must still read as before, so adding has to depend on the claim's outcome.
    claimer.refuse = true;
    AfterEventWindowController* window = Ended(RunResultType::Died, 50, 100);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(claimer.claimed.empty());
    EXPECT_EQ(Describe(runData->RunRewards), "Gold 150*");
}

TEST_F(AfterEventWindowControllerTest, ADailyTaskShowsItsNameItsPictureAndTheAttemptsLeft) {
    // The language and its term are in place and current before the window opens, since the title
    // is looked up through the task's localisation term.
    auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
    english->SetLanguage("English", "en", false);
    english->SetTerm("Tasks/C", "Cave rush");
    platform::localisation::Localisation::AddLanguage(english);
    ASSERT_TRUE(platform::localisation::Localisation::SetCurrentLanguage("English"));
    tasks[2]->nameLocalizedDefault.SetTerm("Tasks/C");
    tasks[2]->bigImageDefault =
        engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
    // Uses up one of the task's two starts, which leaves the 1 expected in the attempts text.
    tasks[2]->OnRunStarted();
    AfterEventWindowController* window = Ended(RunResultType::Completed, 100, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->eventTitleText->GetText(), "Cave rush");
    EXPECT_EQ(window->attemptsLeftText->GetText(), "1");
    EXPECT_EQ(window->eventImage->GetSprite(), tasks[2]->bigImageDefault);
}

TEST_F(AfterEventWindowControllerTest, AnotherContextClosesTheWindow) {
    // The context holds a string instead of a run result. The returned window is ignored because
    // the window is expected to be closed again by the time Open returns.
    Open<AfterEventWindowController>("AfterEvent", ObjectValue::Of(std::string("not a run")));
    EXPECT_FALSE(IsOpen());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
