// The shipped timed chests: the play screen's row of four slots, registered while the game loads (the
// play screen is preloaded), so the tutorial's last room drops the Novice chest into slot 0; the chest
// road through the confirm window (start, open at once for gems, the claim window taking the chest
// apart, the gains in the wallet, the slot empty again); a shortfall opening the shop; a slot whose
// record names no chest.
#include "tests/app/ShippedMetaTest.h"

#include "meta/chests/ClaimWindowController.h"
#include "meta/offers/ConfirmClaimExchangeWindowController.h"
#include "meta/timedchests/ChestSlotController.h"
#include "meta/timedchests/QNTimedChestButton.h"
#include "meta/timedchests/TimedChestsManager.h"

#include "menus/windows/ShopWindowController.h"

#include "runs/levels/LevelExit.h"
#include "runs/worlds/GameModeManager.h"

#include "view/screens/ScreenManager.h"
#include "view/states/AMultiStateBehaviour.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/ui/CurrencyDisplay.h"

#include "meta/records/TimedChestsSO.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The chest's ID as the slot's record stores it; InSlot returns the same string for a slot holding
// this chest.
constexpr const char* kNovice = "timed_chest_novice";

// Tests reach the chests from two sides: Chests and InSlot read the saved records, while Slots
// gives the controllers on the play screen. Many checks compare the two, since a record can be
// right while its slot shows something else.
class ShippedTimedChests : public ShippedMetaTest {
protected:
    // The first boot prepares the save and the second starts from it, so the slots meet the chest
    // as a loaded record. An empty argument leaves the slots alone. The assertions return only
    // from this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void BootPastTutorial(const std::string& inSlotZero = {}) {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        ASSERT_NE(Service<GameModeManager>(), nullptr);
        Service<GameModeManager>()->SetTutorialCompleted();
        // The key is "TimedChest" plus the position, the same one InSlot builds; the two must stay
        // alike.
        if (!inSlotZero.empty()) Chests().RegisterChestOffer("TimedChest0", inSlotZero);
        driver.Run(60);
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(10);
    }
    // Looked up on each call and not kept, so no test holds a reference to save data from before a
    // reboot.
    static TimedChestsSO& Chests() { return SaveData::AppData()->TimedChests(); }
    // The slots by position.
    static std::vector<ChestSlotController*> Slots() {
        std::vector<ChestSlotController*> slots = engine::SceneObject::FindObjectsOfType<ChestSlotController>(true);
        // Tests index the result by position, so Slots()[0] has to be the slot that belongs to the
        // record "TimedChest0", in whatever order the search finds them.
        std::sort(slots.begin(), slots.end(),
                  [](const ChestSlotController* a, const ChestSlotController* b) { return a->Position < b->Position; });
        return slots;
    }
    static std::string InSlot(int position) {
        const TimedChestReward* record = Chests().GetChestsOfferConfig("TimedChest" + std::to_string(position));
        // A slot without a record gives "", which the tests compare with to say that the slot is
        // empty.
        return record ? record->OfferID() : std::string();
    }
    // This overload would hide the inherited Click, so it names the base class to pass the plain
    // pointer on.
    static void Click(const engine::Ref<engine::Button>& button) { ShippedMetaTest::Click(button.Get()); }
    // Taps the slot; its confirm window's chest button once the window is up, else null.
    QNTimedChestButton* OpenConfirm(ChestSlotController* slot) {
        Click(slot->OpenExchange);
        driver.Run(30);
        auto* window = Shown<ConfirmClaimExchangeWindowController>();
        if (window == nullptr) return nullptr;
        // Also null when the window's confirm button is of another type, so callers must check the
        // result before using it.
        return dynamic_cast<QNTimedChestButton*>(window->ConfirmExchangeButton.Get());
    }
};

// Plays the tutorial instead of using BootPastTutorial, because the drop itself is under test.
TEST_F(ShippedTimedChests, TheTutorialsLastRoomDropsTheNoviceChestIntoSlotZeroWhichFliesInOnce) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    driver.Run(120);
    ASSERT_FALSE(SaveData::AppData()->TutorialCompleted());
    auto* chests = Service<TimedChestsManager>();
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(chests->Controllers().size(), 4U) << "the slots are registered before the first run ends";
    ASSERT_EQ(Slots().size(), 4U);
    // Stops as soon as the tutorial is recorded as completed; four rooms is the upper limit, so a
    // tutorial that never ends fails at the assertion after the loop.
    for (int room = 0; room < 4 && !SaveData::AppData()->TutorialCompleted(); ++room) {
        // The first room comes once the loading ends, which takes as many frames as the content asks.
        std::vector<LevelExit*> exits = engine::SceneObject::FindObjectsOfType<LevelExit>();
        for (int frame = 0; frame < 600 && exits.empty(); ++frame) {
            driver.Step();
            exits = engine::SceneObject::FindObjectsOfType<LevelExit>();
        }
        ASSERT_FALSE(exits.empty()) << "tutorial room " << room;
        // Reports the exit as reached without walking the hero there; the frames that follow give
        // the next room time to replace this one.
        exits.front()->LevelExitReached();
        driver.Run(150);
    }
    ASSERT_TRUE(SaveData::AppData()->TutorialCompleted());
    driver.Run(120);

    EXPECT_EQ(InSlot(0), kNovice);
    for (int position = 1; position < 4; ++position) EXPECT_EQ(InSlot(position), "") << position;
    EXPECT_EQ(Chests().NumTimedChestsDropped(), 1);
    // Kept across the screen change below, so both HasNewChest checks ask the same controller:
    // true while the chest waits, false once the play screen has shown it.
    ChestSlotController* first = Slots()[0];
    EXPECT_TRUE(first->HasNewChest());

    ASSERT_TRUE(Service<ScreenManager>()->ChangeScreen("PlayScreen"));
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    driver.Run(5);
    EXPECT_FALSE(first->HasNewChest()) << "the chest flew in";
    EXPECT_EQ(first->CurrentStateID(), ChestSlotController::NotRunningStateID);
    // Still 1: flying in only shows the chest and does not count as another drop.
    EXPECT_EQ(Chests().NumTimedChestsDropped(), 1);
}

TEST_F(ShippedTimedChests, TheChestRoadStartsTheUnlockOpensAtOnceForOneGemAndPaysTheMagicForestRoll) {
    ASSERT_NO_FATAL_FAILURE(BootPastTutorial(kNovice));
    // Starts after the boot, so the error check at the end covers only the chest road.
    engine::LogCapture log;
    ChestSlotController* slot = Slots()[0];
    EXPECT_EQ(slot->CurrentStateID(), ChestSlotController::NotRunningStateID);
    for (int position = 1; position < 4; ++position)
        EXPECT_EQ(Slots()[position]->CurrentStateID(), ChestSlotController::EmptyStateID) << position;
    // The balances are read before anything is clicked, and later checks use differences, so the
    // test doesn't depend on what a new player starts with.
    const int gems = Held("Diamond");
    const int gold = Held("Gold");
    const int material = Held("WeaponMaterial");
    // The opening costs one gem; with none the click would lead to the shop instead.
    ASSERT_GE(gems, 1);

    QNTimedChestButton* button = OpenConfirm(slot);
    ASSERT_NE(button, nullptr) << "the slot opens its confirm window";
    Click(button->StartOpening);
    driver.Run(5);
    EXPECT_TRUE(slot->IsRunning());
    EXPECT_EQ(slot->CurrentStateID(), ChestSlotController::RunningStateID);
    // Five minutes left at six gems an hour: the closed chest's 5 gems fall to 1.
    EXPECT_EQ(Amount(slot->RibbonPrice.Get()), 1);
    // Five minutes are 1/12 of an hour, and at six gems an hour that makes 0.5, which is charged
    // as 1. The slot's ribbon and the window's button must show the same price.
    EXPECT_EQ(Amount(button->ExchangePrice.Get()), 1);

    Click(button->ExchangeButton);
    driver.Run(10);
    // The net change is one gem up. The wallet already holds the gains before the claim window has
    // been tapped through.
    EXPECT_EQ(Held("Diamond"), gems - 1 + 2) << "one gem paid, two in the roll";
    EXPECT_EQ(Held("Gold"), gold + 200) << "the Novice chest's Magic Forest roll";
    EXPECT_EQ(Held("WeaponMaterial"), material + 2);
    EXPECT_EQ(InSlot(0), "");

    auto* claim = Shown<ClaimWindowController>();
    ASSERT_NE(claim, nullptr) << "the chest opens in the claim window";
    EXPECT_EQ(claim->windowState.Get()->CurrentState(), "ChestAnimation");
    // The order matters: the window starts in its chest animation and has to be tapped to the
    // summary before it can be collected.
    ASSERT_NO_FATAL_FAILURE(TapToSummary(claim));
    ASSERT_NO_FATAL_FAILURE(Collect(claim));

    EXPECT_EQ(Shown<ClaimWindowController>(), nullptr);
    EXPECT_EQ(Shown<ConfirmClaimExchangeWindowController>(), nullptr) << "the confirm window closed with it";
    EXPECT_EQ(slot->CurrentStateID(), ChestSlotController::EmptyStateID);
    // The same amount as before the window was collected; a higher one would mean that the roll
    // was paid twice.
    EXPECT_EQ(Held("Gold"), gold + 200) << "the window grants nothing itself";
    // Taps the slot once more now that its record is gone; with no chest to confirm, no window may
    // open.
    Click(slot->OpenExchange);
    driver.Run(30);
    EXPECT_EQ(Shown<ConfirmClaimExchangeWindowController>(), nullptr) << "the opened chest cannot be claimed again";
    ExpectNoErrors(log);
}

TEST_F(ShippedTimedChests, TooFewGemsOpensTheShopAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(BootPastTutorial(kNovice));
    // Emptied after the boot, so nothing paid out while loading can refill it before the exchange.
    Hold("Diamond", 0);
    driver.Run(2);
    ChestSlotController* slot = Slots()[0];
    QNTimedChestButton* button = OpenConfirm(slot);
    ASSERT_NE(button, nullptr);
    // Starting the timer costs nothing, so it works with no gems; only opening at once has a
    // price.
    Click(button->StartOpening);
    driver.Run(5);
    // Read after the start and before the failed exchange. The timer keeps running during the 60
    // frames, so the later check allows less time left but not more.
    const double remaining = slot->ChestTimer()->GetRemainingTime();
    const int gold = Held("Gold");

    Click(button->ExchangeButton);
    driver.Run(60);
    EXPECT_NE(Shown<ShopWindowController>(), nullptr) << "the shop opens on the shortfall";
    // The chest, its timer and both balances are checked together, since a refused payment must
    // leave every part of the exchange undone.
    EXPECT_EQ(InSlot(0), kNovice);
    EXPECT_TRUE(slot->IsRunning());
    EXPECT_LE(slot->ChestTimer()->GetRemainingTime(), remaining);
    EXPECT_EQ(Held("Diamond"), 0);
    EXPECT_EQ(Held("Gold"), gold);
    EXPECT_EQ(Shown<ClaimWindowController>(), nullptr);
}

TEST_F(ShippedTimedChests, ASecondStartKeepsTheChestAndItsRunningTimer) {
    ASSERT_NO_FATAL_FAILURE(BootPastTutorial(kNovice));
    QNTimedChestButton* button = OpenConfirm(Slots()[0]);
    ASSERT_NE(button, nullptr);
    Click(button->StartOpening);
    driver.Run(30);
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    driver.Run(10);
    // The controllers are searched for again, because those from before the reboot belong to the
    // earlier play screen.
    ChestSlotController* slot = Slots()[0];
    EXPECT_EQ(InSlot(0), kNovice);
    EXPECT_TRUE(slot->IsRunning());
    EXPECT_GT(slot->ChestTimer()->GetRemainingTime(), 0.0);
    // The Novice chest takes 300 seconds. Some of that has passed by an amount the test can't fix,
    // so it checks a range and not an exact value.
    EXPECT_LE(slot->ChestTimer()->GetRemainingTime(), 300.0);
    EXPECT_EQ(slot->CurrentStateID(), ChestSlotController::RunningStateID);
    // Loading the record again must not count as a new drop.
    EXPECT_EQ(Chests().NumTimedChestsDropped(), 1);
}

// Covers a save that still names a chest the content no longer has. The record isn't empty, yet
// the slot must act as if it were, both on screen and when the next chest is placed.
TEST_F(ShippedTimedChests, ASlotRecordNamingNoChestShowsEmptyAndTakesTheNextChest) {
    ASSERT_NO_FATAL_FAILURE(BootPastTutorial("a_chest_that_was_removed"));
    ChestSlotController* slot = Slots()[0];
    EXPECT_EQ(slot->CurrentStateID(), ChestSlotController::EmptyStateID);
    Click(slot->OpenExchange);
    driver.Run(30);
    EXPECT_EQ(Shown<ConfirmClaimExchangeWindowController>(), nullptr) << "an empty slot opens nothing";

    // The manager picks the chest itself, and the pick here is the Novice one. It must land in
    // slot 0; landing in slot 1 would mean that the unknown record still counted as a chest.
    ASSERT_TRUE(Service<TimedChestsManager>()->GiveChestToSlot(Service<TimedChestsManager>()->GetChestIDByCondition()));
    EXPECT_EQ(InSlot(0), kNovice);
    EXPECT_EQ(InSlot(1), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
