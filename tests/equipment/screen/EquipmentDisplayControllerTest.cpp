// The equipment screen built in code over the equipment and currency services: slot cells, the sorted
// pooled grid, the material row, equip and unequip flights, the ring overlay, auto-equip, badges, and
// the refresh that waits for the end of a run.
#include "equipment/screen/EquipmentDisplayController.h"

#include "tests/equipment/screen/EquipmentScreenWorld.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "equipment/windows/ItemEquipWindowController.h"

#include "tests/services/support/FakeEndOfLevelQueue.h"

#include "equipment/screen/IGridScroller.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ItemPtr = InventoryManager::ItemPtr;

// Adds shorthands for reading the screen's state as items, so that tests can compare slots and
// grid with the items they added. Most tests add items first, step a frame, then build the screen.
class EquipmentScreen : public RunWindowFixtureOf<EquipmentScreenWorld> {
protected:
    EquipmentScreen() : RunWindowFixtureOf(std::string(QUARNIS_TEST_FIXTURES) + "/equipment") {}

    // Hands the item back so that a test can create, add and keep it in one expression.
    ItemPtr Add(const ItemPtr& item) {
        inventory->AddItemToInventory(item);
        return item;
    }
    // The result of the lookup is ignored on purpose: a slot without an item gives the null
    // pointer that tests compare with.
    ItemPtr InSlot(ItemSlotType slot) const {
        ItemPtr item;
        inventory->TryGetEquipped(slot, item);
        return item;
    }
    // Lists only the cells that are shown, in their order on screen. The hidden spare cells of the
    // pool do not count.
    std::vector<ItemPtr> Grid() const {
        std::vector<ItemPtr> items;
        for (const EquipItemDisplay* cell : ShownGrid()) items.push_back(cell->ItemReference());
        return items;
    }
    // Calls the button's click listeners directly, with no pointer or layout involved, so a tap
    // takes effect within this call.
    static void Tap(const engine::Ref<engine::Button>& button) { button.Get()->OnClick().Invoke(); }
    // Finds the item window among all opened ones by the type of its controller and gives null
    // when there is none. Ask again after each opening, as an earlier pointer may belong to a
    // window that has closed.
    ItemEquipWindowController* OpenWindow() const {
        for (const auto& opened : service->OpenedWindows())
            if (auto* window = dynamic_cast<ItemEquipWindowController*>(opened->WindowController())) return window;
        return nullptr;
    }
    // The flying cells and their alphas, while they fly.
    std::vector<float> FlyingAlphas() const {
        // The list is empty when nothing flies, which lets tests use it to see that a flight is
        // over. Children of the root that are not item cells are passed over.
        std::vector<float> alphas;
        engine::Transform* root = controller->itemExchangeRoot.Get();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (auto* cell = root->GetChild(i)->GetSceneObject()->GetComponent<EquipItemDisplay>())
                alphas.push_back(cell->canvasGroup.Get()->Alpha());
        return alphas;
    }
};

// Goes through one grid from its first build over both sort orders to growing and shrinking, so
// each step starts from the state that the last one left.
TEST_F(EquipmentScreen, SlotsShowTheEquippedItemsAndTheGridTheRestSortedByRarityInAPoolThatKeepsTwentySpare) {
    const ItemPtr equipped = Add(Item(sword, common));
    inventory->SetItemEquipped(ItemSlotType::Weapon, equipped);
    const ItemPtr rareBand = Add(Item(band, rare, 1));
    const ItemPtr commonBand = Add(Item(band, common, 5));
    // The numbers after the rarity are level and grade. This sword has grade 2, which puts it
    // before the rare band and lights two stars.
    const ItemPtr rareSword = Add(Item(sword, rare, 2, 2));
    driver.Step();
    BuildScreen();
    ASSERT_NE(controller->itemDisplaySmallTemplate, nullptr);

    EXPECT_EQ(controller->SlotItemDisplay(ItemSlotType::Weapon)->ItemReference(), equipped);
    EXPECT_TRUE(controller->SlotItemDisplay(ItemSlotType::Weapon)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(controller->SlotItemDisplay(ItemSlotType::RingLeft)->GetSceneObject()->ActiveSelf());
    // Rarity, then grade, then level, each descending.
    EXPECT_EQ(Grid(), (std::vector<ItemPtr>{rareSword, rareBand, commonBand}));
    EXPECT_EQ(inventory->GetInventory(), Grid()) << "the saved list takes the order";
    // Three items are shown, as the equipped one is not in the grid, and twenty cells are kept
    // spare.
    EXPECT_EQ(controller->PoolSize(), 23u);
    EXPECT_EQ(controller->itemCollectionRoot.Get()->ChildCount(), 23u) << "the stale child went";
    EXPECT_EQ(ShownGrid()[2]->levelText.Get()->GetText(), "5");
    // The grade's stars: the first two of five show.
    const std::vector<engine::Ref<engine::SceneObject>>& stars = ShownGrid()[0]->gradeDisplay.Get()->stars;
    ASSERT_EQ(stars.size(), 5u);
    // A star at index i shows when i is below the grade, so grade 2 lights the stars 0 and 1.
    for (std::size_t i = 0; i < stars.size(); ++i) EXPECT_EQ(stars[i].Get()->ActiveSelf(), i < 2) << i;

    Tap(controller->changeSortingButton);
    EXPECT_EQ(controller->changeSortingButtonState.Get()->CurrentState(), "Level");
    // By level the order is 5, 2, 1, so the common band now leads although it is the least rare.
    EXPECT_EQ(Grid(), (std::vector<ItemPtr>{commonBand, rareSword, rareBand}));
    Tap(controller->changeSortingButton);
    EXPECT_EQ(controller->changeSortingButtonState.Get()->CurrentState(), "Rarity");
    EXPECT_EQ(Grid(), (std::vector<ItemPtr>{rareSword, rareBand, commonBand}));

    // More items than the pool holds grow it to the count and twenty spare; fewer hide the rest.
    for (int i = 0; i < 30; ++i) Add(Item(band, common));
    driver.Step();
    EXPECT_EQ(controller->PoolSize(), 53u);
    EXPECT_EQ(ShownGrid().size(), 33u);
    // Removing one item hides its cell and leaves the pool at 53, so the cells can be used again
    // without being created anew.
    inventory->DestroyItem(rareBand);
    driver.Step();
    EXPECT_EQ(controller->PoolSize(), 53u) << "the pool only grows";
    EXPECT_EQ(ShownGrid().size(), 32u);
}

// Follows one sword through the whole round: from the grid to the window, by flight into the slot,
// and by a second window and flight back to the grid. The inventory changes only when a flight
// lands.
TEST_F(EquipmentScreen, AGridCellOpensTheItemWindowUnequippedAndItsEquipButtonFliesTheItemIntoItsSlot) {
    const ItemPtr item = Add(Item(sword, common));
    driver.Step();
    BuildScreen();
    Tap(ShownGrid()[0]->button);
    // Opening a window takes a few frames, so the test lets some pass before it looks for one.
    driver.Run(3);
    ItemEquipWindowController* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentItem(), item);
    EXPECT_FALSE(window->Equipped());

    Tap(window->equipButton);
    driver.Run(3);
    EXPECT_EQ(InSlot(ItemSlotType::Weapon), nullptr) << "equipped when the flight arrives";
    // Exactly one cell flies, and on the way into a slot it is drawn at an alpha of 0.7.
    EXPECT_EQ(FlyingAlphas(), std::vector<float>{0.7f});
    // On arrival the cell bounces to 1.3 times its size and back.
    float largest = 0.0f;
    // The limit of 40 frames makes a flight that never lands fail the checks below instead of
    // hanging the test. The child count is checked before each look at the first child, since the
    // cell goes away once its bounce is over.
    for (int frame = 0; frame < 40 && controller->itemExchangeRoot.Get()->ChildCount() > 0; ++frame) {
        largest = std::max(largest, controller->itemExchangeRoot.Get()->GetChild(0)->LocalScale().x);
        driver.Step();
    }
    // The size is sampled once a frame and may miss the exact peak, so anything above 1.2 counts
    // as the bounce. The upper bound allows a small rounding error over 1.3.
    EXPECT_GT(largest, 1.2f);
    EXPECT_LE(largest, 1.3f + 1e-4f);
    EXPECT_EQ(InSlot(ItemSlotType::Weapon), item);
    EXPECT_TRUE(FlyingAlphas().empty());
    EXPECT_EQ(controller->SlotItemDisplay(ItemSlotType::Weapon)->ItemReference(), item);
    EXPECT_TRUE(Grid().empty());

    // The slot cell opens the window as equipped; unequip flies it out at 0.4 and back to the grid.
    Tap(controller->SlotItemDisplay(ItemSlotType::Weapon)->button);
    driver.Run(3);
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The same item and the same kind of window as before, but opened from a slot cell, so the
    // window has to know that the item is worn and offer to take it off.
    EXPECT_TRUE(window->Equipped());
    Tap(window->unEquipButton);
    driver.Run(3);
    EXPECT_EQ(FlyingAlphas(), std::vector<float>{0.4f});
    Fly();
    EXPECT_EQ(InSlot(ItemSlotType::Weapon), nullptr);
    EXPECT_EQ(Grid(), std::vector<ItemPtr>{item});
}

// Three bands compete for two ring slots. The second finds the right slot free and goes there
// without a question; only the third needs the player to choose.
TEST_F(EquipmentScreen, ARingTakesTheFreeRingSlotAndWithBothTakenTheOverlayOffersBothRingsToReplace) {
    const ItemPtr left = Add(Item(band, common, 1));
    inventory->SetItemEquipped(ItemSlotType::RingLeft, left);
    const ItemPtr second = Add(Item(band, common, 2));
    const ItemPtr third = Add(Item(band, rare, 1));
    driver.Step();
    BuildScreen();

    // The left slot is taken already, so the right one is the only free slot that a ring fits.
    controller->TryEquipItem(second);
    Fly();
    EXPECT_EQ(InSlot(ItemSlotType::RingRight), second);
    EXPECT_FALSE(controller->IsOverlayOpen());

    controller->TryEquipItem(third);
    ASSERT_TRUE(controller->IsOverlayOpen());
    // One cell for each slot that the item's type allows, left before right, each holding the ring
    // that would be replaced.
    ASSERT_EQ(controller->OverlayCells().size(), 2u);
    EXPECT_EQ(controller->OverlayCells()[0].Get()->ItemReference(), left);
    EXPECT_EQ(controller->OverlayCells()[1].Get()->ItemReference(), second);
    EXPECT_TRUE(controller->OverlayCells()[1].Get()->highlightCornersRoot.Get()->ActiveSelf());
    EXPECT_EQ(controller->selectSlotItemSelecting.Get()->ItemReference(), third);
    // The second overlay cell stands for the right slot. The overlay counts as closed and its
    // cells are gone at once, while its object stays active until the fade is done.
    Tap(controller->OverlayCells()[1].Get()->button);
    EXPECT_FALSE(controller->IsOverlayOpen());
    EXPECT_TRUE(controller->OverlayCells().empty());
    Fly();
    EXPECT_FALSE(controller->selectSlotOverlay.Get()->GetSceneObject()->ActiveSelf()) << "gone once faded";
    EXPECT_EQ(InSlot(ItemSlotType::RingRight), third);
    EXPECT_EQ(InSlot(ItemSlotType::RingLeft), left);
    // The replaced ring goes back to the grid and the left slot is untouched.
    EXPECT_EQ(Grid(), std::vector<ItemPtr>{second});
}

TEST_F(EquipmentScreen, AnItemWhoseTypeAllowsNoSlotOpensAnEmptyOverlayThatItsBackgroundCloses) {
    // The type is made with an empty list of slots, so there is neither a free slot to fly to nor
    // a worn item to offer for replacement.
    const ItemPtr odd = Add(Item(Definition("Stone", Type("ItemStone", {})), common));
    driver.Step();
    BuildScreen();
    controller->TryEquipItem(odd);
    EXPECT_TRUE(controller->IsOverlayOpen());
    EXPECT_TRUE(controller->OverlayCells().empty());
    Tap(controller->selectSlotBackgroundButton);
    Fly();
    EXPECT_FALSE(controller->IsOverlayOpen());
    // The inventory may report no slots at all or slots without an item; either one means that
    // nothing was equipped.
    EXPECT_TRUE(inventory->GetAllEquipped().empty() ||
                std::none_of(inventory->GetAllEquipped().begin(), inventory->GetAllEquipped().end(),
                             [](const SlotItemPair& pair) { return pair.Item != nullptr; }));
}

// Starts with a common ring on the left and nothing on the right, so one slot needs a better ring
// and the other needs any ring. Both rare rings are placed by a single tap.
TEST_F(EquipmentScreen, AutoEquipPutsTheBestRingFirstAndTheSecondBestSecond) {
    inventory->SetItemEquipped(ItemSlotType::RingLeft, Add(Item(band, common)));
    const ItemPtr best = Add(Item(band, rare, 2));
    const ItemPtr next = Add(Item(band, rare, 1));
    driver.Step();
    BuildScreen();
    // One more frame after building, before the button's state is read.
    driver.Step();
    EXPECT_TRUE(controller->CanAutoEquip());
    EXPECT_TRUE(controller->autoEquipButtonState.Get()->State());
    Tap(controller->autoEquipButton);
    Fly();
    EXPECT_EQ(InSlot(ItemSlotType::RingLeft), best);
    EXPECT_EQ(InSlot(ItemSlotType::RingRight), next);
    // Once the best rings are worn there is nothing left to improve, so the button goes back to
    // its disabled look.
    EXPECT_FALSE(controller->CanAutoEquip());
    EXPECT_FALSE(controller->autoEquipButtonState.Get()->State());
}

// In the first round the second-best ring goes into the right slot and pushes the best one out to
// the grid, which leaves the left slot empty for a moment. The second round then finds the best
// ring in the grid and puts it on the left.
TEST_F(EquipmentScreen, AutoEquipWithTheBestRingInTheSecondSlotTakesTwoRoundsToSortThem) {
    const ItemPtr best = Add(Item(band, rare, 2));
    inventory->SetItemEquipped(ItemSlotType::RingRight, best);
    const ItemPtr next = Add(Item(band, rare, 1));
    driver.Step();
    BuildScreen();
    Tap(controller->autoEquipButton);
    Fly();
    EXPECT_EQ(InSlot(ItemSlotType::RingRight), next);
    EXPECT_EQ(InSlot(ItemSlotType::RingLeft), nullptr);
    EXPECT_EQ(Grid(), std::vector<ItemPtr>{best});
    // A separate tap is needed, because the first round does not go on by itself after its flight
    // has landed.
    Tap(controller->autoEquipButton);
    Fly();
    EXPECT_EQ(InSlot(ItemSlotType::RingLeft), best);
    EXPECT_EQ(InSlot(ItemSlotType::RingRight), next);
}

// The row has a cell only for a currency that is held: first gold alone, then material as well.
TEST_F(EquipmentScreen, TheMaterialRowSkipsWhatIsNotHeldAndShowsAGainAfterTheFrame) {
    Hold(gold, 250);
    driver.Step();
    BuildScreen();
    engine::Transform* row = controller->materialCollectionRoot.Get();
    ASSERT_EQ(row->ChildCount(), 1u);
    EXPECT_EQ(row->GetChild(0)->GetSceneObject()->GetComponent<EquipCurrencyDisplay>()->Currency(), gold);
    EXPECT_EQ(row->GetChild(0)->GetSceneObject()->GetComponent<EquipCurrencyDisplay>()->amountText.Get()->GetText(),
              "x250");
    Hold(material, 1);
    driver.Step();
    // The new material cell comes before the gold cell, so the row follows a fixed order and not
    // the order in which the currencies were gained.
    ASSERT_EQ(row->ChildCount(), 2u);
    EXPECT_EQ(row->GetChild(0)->GetSceneObject()->GetComponent<EquipCurrencyDisplay>()->amountText.Get()->GetText(),
              "x1");

    // Without a currency window the tap is only the click; with one that does not open it says so.
    auto tap = [row] {
        row->GetChild(0)->GetSceneObject()->GetComponent<EquipCurrencyDisplay>()->button.Get()->OnClick().Invoke();
    };
    {
        // The capture lives in its own block, so it has ended before the second one starts and the
        // empty log belongs to the first tap alone.
        const engine::LogCapture log;
        tap();
        EXPECT_TRUE(log.Entries().empty());
    }
    // From here on the tap has a window to ask for, and the failure to open it must be logged
    // exactly once and leave the row as it was.
    controller->currencyInfoWindowDefinition = engine::Resources::Load<WindowDefinition>("Windows/Missing");
    const engine::LogCapture log;
    tap();
    EXPECT_EQ(log.Count("[EquipmentDisplayController] The currency information window did not open."), 1u);
    EXPECT_EQ(row->ChildCount(), 2u);
}

TEST_F(EquipmentScreen, AWindowThatDoesNotOpenChangesNothingAndLogsAWarning) {
    Add(Item(sword, common));
    driver.Step();
    BuildScreen();
    // Set after the screen was built and before the tap, so the screen has to read the definition
    // at the time of the click.
    controller->equipItemWindowDefinition = engine::Resources::Load<WindowDefinition>("Windows/Missing");
    const engine::LogCapture log;
    Tap(ShownGrid()[0]->button);
    driver.Run(3);
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(Grid().size(), 1u);
    // The level and the tag have to be found in the same entry; a warning from another part of the
    // program does not count.
    bool warned = false;
    for (const engine::LogEntry& entry : log.Entries())
        warned |= entry.level == engine::LogLevel::Warning &&
                  entry.message.find("[EquipmentDisplayController]") != std::string::npos;
    EXPECT_TRUE(warned);
}

// A queue that holds its actions until told to run them stands in for the end of a run.
TEST_F(EquipmentScreen, AChangeDuringARunShowsOnceTheRunHasEnded) {
    FakeEndOfLevelQueue queue;
    // Registered before the screen is built, so the changes made afterwards meet a run that is
    // still going.
    RegisterService<IEndOfLevelQueue>(&queue);
    BuildScreen();
    const ItemPtr first = Add(Item(sword, common));
    Add(Item(band, common));
    Hold(material, 2);
    driver.Run(2);
    EXPECT_TRUE(Grid().empty());
    // Two items and one currency were added, yet only two actions wait: the two item changes share
    // one refresh.
    EXPECT_EQ(queue.queued.size(), 2u) << "one item refresh and one currency refresh";
    queue.RunAll();
    EXPECT_EQ(Grid().size(), 2u);
    EXPECT_EQ(controller->materialCollectionRoot.Get()->ChildCount(), 1u);
    // The queue is a local of this test, so the registration has to go before the object does.
    UnregisterService<IEndOfLevelQueue>(&queue);
    (void)first;
}

// A scroller that records what the screen asks of it.
class RecordingScroller : public engine::ScriptBehaviour, public IGridScroller {
public:
    // Reports completion at once, so a caller that waits for the scroll to end goes on without any
    // frames passing. The callback may be empty and is checked first.
    void ScrollToTop(bool immediate, const Callback& onCompleted) override {
        ++tops;
        lastImmediate = immediate;
        if (onCompleted) onCompleted();
    }
    void ScrollTo(engine::Vector3 position, bool immediate, const Callback& onCompleted) override {
        positions.push_back(position);
        lastImmediate = immediate;
        if (onCompleted) onCompleted();
    }
    int tops = 0;
    // Starts as true, so the expected false can come only from a scroll that asked to be animated.
    bool lastImmediate = true;
    std::vector<engine::Vector3> positions;
};

// Sends the hub's two signals while the screen is there, then once more after it is gone.
TEST_F(EquipmentScreen, TheHubsScrollSignalsScrollTheGridToItsTopOrToAnItemsCellUntilTheScreenGoes) {
    auto* hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    RegisterService<WindowExtensions>(hub);
    const ItemPtr low = Add(Item(sword, common));
    const ItemPtr high = Add(Item(sword, rare));
    const ItemPtr equipped = Add(Item(band, common));
    inventory->SetItemEquipped(ItemSlotType::RingLeft, equipped);
    BuildScreen();
    auto* scroller = screen->AddComponent<RecordingScroller>();
    // Handed to the controller only after the screen was built, and in place before the first
    // signal is sent.
    controller->autoScroller = scroller;
    driver.Run(2);

    hub->ScrollEquipToTop.Dispatch();
    EXPECT_EQ(scroller->tops, 1);
    EXPECT_FALSE(scroller->lastImmediate) << "the hub's scroll is animated";

    EquipItemDisplay* cell = nullptr;
    // The common sword was added first but is sorted behind the rare one, so its cell is the
    // second. The scroll target must be found by item and not by the order of adding.
    ASSERT_TRUE(controller->TryGetInventoryItemDisplay(*low, cell));
    hub->ScrollEquipToItemSignal.Dispatch(low);
    ASSERT_EQ(scroller->positions.size(), 1u);
    EXPECT_EQ(scroller->positions[0], cell->GetTransform()->Position()) << "the second cell: sorted by rarity";
    // Shows that the two cells really lie apart. If they shared one position, the check above
    // would pass for the wrong cell too.
    EXPECT_NE(scroller->positions[0], ShownGrid()[0]->GetTransform()->Position());
    // An item without a grid cell (equipped, or none) scrolls nowhere.
    hub->ScrollEquipToItemSignal.Dispatch(equipped);
    hub->ScrollEquipToItemSignal.Dispatch(nullptr);
    EXPECT_EQ(scroller->positions.size(), 1u);

    // The scroller sits on the screen's object and is destroyed with it, so its counts cannot be
    // read any more. What is tested is that the signals, whose hub lives on, no longer reach the
    // destroyed controller.
    engine::Object::DestroyImmediate(screen);
    hub->ScrollEquipToTop.Dispatch();
    hub->ScrollEquipToItemSignal.Dispatch(high);
    UnregisterService<WindowExtensions>(hub);
}

// Adds the badge controller with two badges: one for an upgrade in the weapon slot, one for an
// empty right ring slot. Each badge is a holder whose flag the tests read.
class EquipmentBadges : public EquipmentScreen {
protected:
    EquipmentBadges() {
        upgrade = engine::Asset::CreateInstance<GlobalNotificationHolder>();
        empty = engine::Asset::CreateInstance<GlobalNotificationHolder>();
        engine::SceneObject* object = engine::SceneObject::Create("Badges");
        // The object stays inactive until its lists are filled and the inventory knows the
        // controller, so the controller first becomes active with everything in place.
        object->SetActive(false);
        badges = object->AddComponent<EquipmentNotificationsController>();
        badges->slotUpgradeNotifications = {{ItemSlotType::Weapon, upgrade}};
        badges->slotEmptyNotifications = {{ItemSlotType::RingRight, empty}};
        inventory->notificationsController = badges;
        object->SetActive(true);
        driver.Step();
    }

    std::shared_ptr<GlobalNotificationHolder> upgrade, empty;
    EquipmentNotificationsController* badges = nullptr;
};

// The badge for an empty slot needs both an empty slot and an owned item that fits it. It stays
// off with no items and with a sword alone, comes on with the band, and goes off when the band is
// worn.
TEST_F(EquipmentBadges, TheEmptySlotBadgeWaitsForAnItemThatFitsAndTheGridCellShowsItsGearOnMark) {
    EXPECT_FALSE(empty->OwnNotificationEnabled()) << "no ring owned";
    const ItemPtr sword1 = Add(Item(sword, common));
    driver.Step();
    EXPECT_FALSE(empty->OwnNotificationEnabled()) << "a sword does not fit a ring slot";
    const ItemPtr ring1 = Add(Item(band, common));
    driver.Step();
    EXPECT_TRUE(empty->OwnNotificationEnabled());
    BuildScreen();
    // Both the sword and the band lie in the grid, but only the band's cell carries the mark,
    // which is the item that the lit badge is about.
    for (EquipItemDisplay* cell : ShownGrid())
        EXPECT_EQ(cell->gearOnNotification.Get()->ActiveSelf(), cell->ItemReference() == ring1);
    inventory->SetItemEquipped(ItemSlotType::RingRight, ring1);
    driver.Step();
    EXPECT_FALSE(empty->OwnNotificationEnabled());
    (void)sword1;
}

// The sword is at level 1, so the badge depends on the price of level 2. No frame passes between a
// change of the amounts and the check, so the badge has to follow at once.
TEST_F(EquipmentBadges, TheEquippedSlotsUpgradeBadgeFollowsTheLevelsPriceHeld) {
    inventory->SetItemEquipped(ItemSlotType::Weapon, Add(Item(sword, common)));
    driver.Step();
    EXPECT_FALSE(upgrade->OwnNotificationEnabled());
    Hold(gold, 100);
    Hold(material, 3);
    EXPECT_TRUE(upgrade->OwnNotificationEnabled()) << "3 material and 100 gold buy level 2";
    // Sets the held amount to 99 and does not add to the 100 from before. One gold too few turns
    // the badge off, although the material still suffices.
    Hold(gold, 99);
    EXPECT_FALSE(upgrade->OwnNotificationEnabled());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
