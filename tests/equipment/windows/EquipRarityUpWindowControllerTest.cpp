// The rarity-up window and the new-rarity summary: the candidates and the two scrap slots, the merge
// with its returned materials, the summary's colours and reveal, and a return that cannot be claimed.
#include "equipment/windows/EquipRarityUpWindowController.h"

#include "tests/equipment/windows/EnchantWindowFixture.h"

#include "equipment/windows/NewRarityContext.h"
#include "equipment/windows/NewRarityWindowController.h"
#include "runs/ui/IRewardReveal.h"

#include "engine/core/ScriptBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Stands in for the reveal effect and counts how often it is asked to play. It is a script
// behaviour as well, so that it can be added to the window's scene object.
class CountingReveal : public engine::ScriptBehaviour, public IRewardReveal {
public:
    void PlayRevealEffect() override { ++plays; }
    int plays = 0;
};

// The target is in the inventory before a test adds anything else. Its grade 1 is what allows a
// rarity change, and its level 4 shows whether the level survives the merge.
class RarityUpWindow : public EnchantWindowFixture {
protected:
    // A common sword at common's maximum grade.
    RarityUpWindow() : target(Owned(Item(sword, common, 4, 1))) {}

    EquipRarityUpWindowController* Show() { return OpenFor<EquipRarityUpWindowController>("EquipRarityUp", target); }
    static void Click(EquipItemDisplay* display) { display->button.Get()->OnClick().Invoke(); }
    static bool Shown(const engine::Ref<EquipItemDisplay>& display) {
        return display.Get()->GetSceneObject()->ActiveSelf();
    }

    ItemPtr target;
};

TEST_F(RarityUpWindow, EveryWindowClosesAtOnceOnAContextOfAnotherType) {
    for (const char* window : {"EquipRarityUp", "NewRarity"}) {
        SCOPED_TRACE(window);
        Open<EquipWindowController>(window, ObjectValue::Of(5));
        ASSERT_NE(record, nullptr);
        EXPECT_NE(record->State(), WindowState::Opened);
        EXPECT_TRUE(Opened().empty());
    }
    // This context is the right one for the rarity-up window, so the summary has to check the type
    // and cannot accept just anything about an item.
    Open<EquipWindowController>("NewRarity", ObjectValue::Of(EquipItemContext(target)));
    EXPECT_TRUE(Opened().empty()) << "the summary takes a new-rarity context only";
}

// The first opening fills the window with the target and its preview. The second has to return the
// same window object, or the test would say nothing about reuse. Both pointers must then be null,
// since an item left from the last opening could still be acted on.
TEST_F(RarityUpWindow, AReusedWindowOpenedWithAContextOfAnotherTypeKeepsNoItemOfTheLastOpening) {
    EquipRarityUpWindowController* window = Show();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->CurrentItem(), target);
    window->CloseWindow();
    driver.Run(2);
    ASSERT_TRUE(Opened().empty());
    ASSERT_EQ(Open<EquipRarityUpWindowController>("EquipRarityUp", ObjectValue::Of(5)), window)
        << "the pooled window is used again";
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(window->CurrentItem(), nullptr);
    EXPECT_EQ(window->UpgradedItemCopy(), nullptr);
}

// Each candidate sits where one key decides. The level 2 sword comes before the level 3 items, the
// band comes before the sword of the same level although it was added later, and the graded band
// comes last despite its level 1. The rare sword, the worn band and the target are left out.
TEST_F(RarityUpWindow, ThePreviewIsTheNextRarityAtGradeZeroAndTheCandidatesAreTheOtherUnequippedItemsOfTheRarity) {
    const ItemPtr high = Owned(Item(sword, common, 3));
    const ItemPtr ring = Owned(Item(band, common, 3));
    const ItemPtr low = Owned(Item(sword, common, 2));
    const ItemPtr graded = Owned(Item(band, common, 1, 1));
    Owned(Item(sword, rare));
    const ItemPtr worn = Owned(Item(band, common));
    inventory->SetItemEquipped(ItemSlotType::RingLeft, worn);
    EquipRarityUpWindowController* window = Show();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->UpgradedItemCopy(), nullptr);
    EXPECT_NE(window->UpgradedItemCopy(), target);
    EXPECT_EQ(window->UpgradedItemCopy()->Rarity(), rare);
    EXPECT_EQ(window->UpgradedItemCopy()->Grade(), 0);
    EXPECT_EQ(window->UpgradedItemCopy()->Level(), 4);
    EXPECT_EQ(target->Rarity(), common) << "the target itself is untouched";
    std::vector<ItemPtr> candidates;
    for (const EquipItemDisplay* display : window->Candidates()) candidates.push_back(display->ItemReference());
    EXPECT_EQ(candidates, (std::vector<ItemPtr>{low, ring, high, graded})) << "grade, level, then type name";
    EXPECT_FALSE(Shown(window->scrapAItemDisplay));
    EXPECT_FALSE(Shown(window->scrapBItemDisplay));
}

TEST_F(RarityUpWindow, ClicksFillSlotAThenBAThirdIsIgnoredAndASlottedOneIsFreed) {
    // Levels 1, 2 and 3 fix the grid order, so the cells below are indexed by rising level.
    for (int i = 0; i < 3; ++i) Owned(Item(sword, common, i + 1));
    EquipRarityUpWindowController* window = Show();
    ASSERT_NE(window, nullptr);
    const std::vector<EquipItemDisplay*> cells = window->Candidates();
    ASSERT_EQ(cells.size(), 3u);
    Click(cells[1]);
    driver.Run(2);
    EXPECT_EQ(Played("Click"), 1);
    EXPECT_EQ(window->ScrapA(), cells[1]);
    EXPECT_FALSE(window->confirmButtonState.Get()->State());
    EXPECT_FALSE(window->confirmButton.Get()->Interactable());
    Click(cells[0]);
    Click(cells[2]);
    driver.Run(2);
    EXPECT_EQ(window->ScrapB(), cells[0]);
    EXPECT_FALSE(window->IsSelected(cells[2])) << "both slots are full";
    EXPECT_TRUE(window->confirmButtonState.Get()->State());
    EXPECT_TRUE(window->confirmButton.Get()->Interactable());
    EXPECT_FALSE(window->autoSelectButtonState.Get()->State());
    EXPECT_EQ(window->scrapBItemDisplay.Get()->ItemReference(), cells[0]->ItemReference());

    // Freeing slot A does not move the item in slot B forward. The gap stays, and auto-select
    // fills it with the middle cell, because the first cell is still in slot B.
    Click(cells[1]);
    driver.Run(2);
    EXPECT_EQ(window->ScrapA(), nullptr);
    EXPECT_EQ(window->ScrapB(), cells[0]);
    EXPECT_FALSE(Shown(window->scrapAItemDisplay));
    EXPECT_FALSE(cells[1]->selectedSign.Get()->ActiveSelf());
    EXPECT_FALSE(window->confirmButtonState.Get()->State());
    EXPECT_TRUE(window->autoSelectButtonState.Get()->State());
    window->autoSelectButton.Get()->OnClick().Invoke();
    EXPECT_EQ(window->ScrapA(), cells[1]) << "the first candidate in grid order that is free";
}

TEST_F(RarityUpWindow, WithOneCandidateAutoSelectFillsSlotAAndTheConfirmStaysOff) {
    const ItemPtr only = Owned(Item(band, common));
    EquipRarityUpWindowController* window = Show();
    ASSERT_NE(window, nullptr);
    window->autoSelectButton.Get()->OnClick().Invoke();
    driver.Run(2);
    ASSERT_NE(window->ScrapA(), nullptr);
    EXPECT_EQ(window->ScrapA()->ItemReference(), only);
    EXPECT_EQ(window->ScrapB(), nullptr);
    EXPECT_FALSE(window->confirmButtonState.Get()->State());
    // Called directly, past the button that is switched off, to show that the window itself also
    // refuses to merge with an empty slot.
    window->OnConfirm();
    EXPECT_EQ(target->Rarity(), common) << "no merge with one slot filled";
}

// The returned material is what was invested in the two scrapped items, 3 + (3 + 4) = 10, claimed
// as one amount. The target's own levels return nothing, since it keeps level 4 and changes only
// rarity and grade.
TEST_F(RarityUpWindow, TheMergeClaimsBothItemsMaterialsAsOneAmountScrapsThemAndTheSummaryShowsTheNewRarity) {
    // The two colours differ in each of red, green and blue, so a label or glow that took the
    // wrong one would be noticed. The window applies its own alpha: 0.5 for the name, 1 for the
    // rarity and 0.25 for the glow.
    rare->lightTextColorDefault = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    rare->defaultColorDefault = engine::Color(0.9f, 0.1f, 0.1f, 1.0f);
    const ItemPtr a = Owned(Item(sword, common, 2)); // 3 material invested
    const ItemPtr b = Owned(Item(band, common, 3));  // 3 + 4
    EquipRarityUpWindowController* window = Show();
    ASSERT_NE(window, nullptr);
    window->autoSelectButton.Get()->OnClick().Invoke();
    driver.Run(2);
    EXPECT_EQ(Played("Click"), 0) << "auto-select is silent";
    window->confirmButton.Get()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_EQ(Played("RarityUp"), 1);
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"QN_WeaponMaterial 10"}));
    EXPECT_FALSE(inventory->OwnsItem(*a));
    EXPECT_FALSE(inventory->OwnsItem(*b));
    EXPECT_EQ(target->Rarity(), rare);
    EXPECT_EQ(target->Grade(), 0);
    EXPECT_EQ(target->Level(), 4);
    ASSERT_EQ(upgraded.size(), 1u);
    EXPECT_EQ(upgraded[0].EventName, "RarityEnhance");
    EXPECT_EQ(upgraded[0].Type, UpgradeType::RarityEnhance);
    EXPECT_EQ(upgraded[0].ItemFrom->Rarity(), common);
    EXPECT_EQ(upgraded[0].ItemTo, target);
    EXPECT_EQ(upgraded[0].ItemsScrapped, 2);
    EXPECT_TRUE(upgraded[0].CurrenciesSpend.empty());

    auto* summary = OpenedOf<NewRarityWindowController>();
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(summary->ReturnedMaterial(), nullptr);
    EXPECT_EQ(summary->ReturnedMaterial()->Rewards()->size(), 1u);
    EXPECT_EQ(summary->rarityUpReceiveItemName.Get()->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(summary->rarityUpReceiveItemRarity.Get()->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(summary->glowImage.Get()->GetColor(), engine::Color(0.9f, 0.1f, 0.1f, 0.25f));
    EXPECT_EQ(summary->newItemRecevedDisplay.Get()->ItemReference()->Rarity(), rare);
    // The rarity-up window stays open underneath until the summary closes, so closing the summary
    // must leave no window at all.
    summary->CloseWindow();
    driver.Run(3);
    EXPECT_TRUE(Opened().empty()) << "the rarity-up window closes with the summary";
}

// The level 2 sword has 3 material to return, so a claim is needed and is refused. Because the
// claim comes before the scrapping, the merge can stop there with both items still owned, the
// target still common, and no sound or event. Scrapping first would lose the items without a
// return.
TEST_F(RarityUpWindow, AReturnThatCannotBeClaimedStopsTheMergeBeforeAnythingIsScrapped) {
    claimer.refuse = true;
    const ItemPtr a = Owned(Item(sword, common, 2));
    const ItemPtr b = Owned(Item(band, common));
    EquipRarityUpWindowController* window = Show();
    ASSERT_NE(window, nullptr);
    window->autoSelectButton.Get()->OnClick().Invoke();
    driver.Run(2);
    window->confirmButton.Get()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_TRUE(inventory->OwnsItem(*a));
    EXPECT_TRUE(inventory->OwnsItem(*b));
    EXPECT_EQ(target->Rarity(), common);
    EXPECT_TRUE(upgraded.empty());
    EXPECT_EQ(Played("RarityUp"), 0);
    EXPECT_EQ(Opened(), (std::vector<BaseWindowController*>{window})) << "no summary; the window stays";
}

// With an empty provider there is no summary whose closing could end the rarity-up window. It has
// to close by itself after the merge, or it would stay open on an item that has already changed.
TEST_F(RarityUpWindow, WithoutASummaryWindowTheMergeIsMadeAndTheWindowClosesAtOnce) {
    GlobalData::RegisterData<WindowProvider>(engine::Asset::CreateInstance<WindowProvider>());
    const ItemPtr a = Owned(Item(sword, common));
    const ItemPtr b = Owned(Item(band, common));
    EquipRarityUpWindowController* window = Show();
    ASSERT_NE(window, nullptr);
    window->OnAutoSelect();
    window->OnConfirm();
    driver.Run(3);
    EXPECT_EQ(target->Rarity(), rare);
    EXPECT_FALSE(inventory->OwnsItem(*a));
    EXPECT_TRUE(Opened().empty());
}

// Two candidates are there and auto-select runs, so the missing grade is what stops the merge. All
// 3 items, the target and both candidates, must still be in the inventory.
TEST_F(RarityUpWindow, AnItemThatCannotChangeRarityIsNotMerged) {
    target->SetGrade(0); // below common's maximum grade
    Owned(Item(sword, common));
    Owned(Item(band, common));
    EquipRarityUpWindowController* window = Show();
    ASSERT_NE(window, nullptr);
    window->OnAutoSelect();
    window->OnConfirm();
    EXPECT_EQ(inventory->GetItems(true, nullptr).size(), 3u);
    EXPECT_EQ(target->Rarity(), common);
}

// Level 1 items have nothing invested, so the claimer is not called. The summary still gets a
// reward object, an empty one and not null, which is what lets it decide whether to play the
// reveal.
TEST_F(RarityUpWindow, TheSummaryRevealsReturnedMaterialsOnlyAndWithNothingInvestedNothingIsClaimed) {
    const ItemPtr a = Owned(Item(sword, common));
    const ItemPtr b = Owned(Item(band, common));
    EquipRarityUpWindowController* window = Show();
    ASSERT_NE(window, nullptr);
    window->OnAutoSelect();
    window->OnConfirm();
    driver.Run(3);
    EXPECT_TRUE(claimer.claimed.empty());
    auto* summary = OpenedOf<NewRarityWindowController>();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->ReturnedMaterial()->Rewards()->empty());
    summary->CloseWindowImmediately();
    driver.Run(3);

    // A summary with materials plays its reveal; one without does not.
    auto materials = std::make_shared<MultiRewardInstance>();
    materials->AddReward(std::make_shared<CurrencyIntRewardInstance>(CurrencyAmountInt(material, 3)));
    // The first pass carries one reward and expects one play, the second carries none and expects
    // zero. Each pass adds its own counter and makes it the window's reveal, so the plays of the
    // pass before are not counted again.
    for (const auto& returned : {materials, std::make_shared<MultiRewardInstance>()}) {
        auto* shown = Open<NewRarityWindowController>("NewRarity", ObjectValue::Of(NewRarityContext(target, returned)));
        ASSERT_NE(shown, nullptr);
        // The template has no reveal: the step is skipped; one set later plays on the next show.
        auto* reveal = shown->GetSceneObject()->AddComponent<CountingReveal>();
        shown->revealController = reveal;
        shown->CloseWindowImmediately();
        driver.Run(2);
        // The result of this second opening is not kept. The count is read from the counter on the
        // earlier window object, so the check depends on the closed window being used again.
        Open<NewRarityWindowController>("NewRarity", ObjectValue::Of(NewRarityContext(target, returned)));
        EXPECT_EQ(reveal->plays, returned->Rewards()->empty() ? 0 : 1);
        shown->CloseWindowImmediately();
        driver.Run(2);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
