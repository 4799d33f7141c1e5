// The enchant window: its grid, bar and price, auto-select, and the confirmation with its returns,
// including the selections that cannot be carried out.
#include "equipment/windows/EquipEnchantWindowController.h"

#include "tests/equipment/windows/EnchantWindowFixture.h"
#include "tests/runs/ui/MessageWorld.h"

#include "equipment/windows/EquipRarityUpWindowController.h"
#include "equipment/windows/ItemAttributeDisplay.h"

#include "runs/ui/MessageController.h"

#include "economy/records/ICurrencyAmount.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Each test holds currencies and owns items first, then opens the window, since the grid is
// checked against what was there at opening. Hold sets the amount held and does not add to it:
// 1499 gold followed by Hold(gold, 1500) leaves 0 after a price of 1500.
class EnchantWindow : public EnchantWindowFixture {
protected:
    EquipEnchantWindowController* Show(const ItemPtr& item) {
        return OpenFor<EquipEnchantWindowController>("EquipEnchant", item);
    }
    // Taps a token display's select button that often.
    static void Select(EquipCurrencyDisplay* display, int times) {
        // Each tap asks for one unit. Taps the window does not accept leave the amount as it was,
        // so the number of taps is an upper limit of the selection.
        for (int i = 0; i < times; ++i) display->button.Get()->OnClick().Invoke();
    }
    // The confirm button's tap: it pays the price itself, then the window confirms.
    void Confirm(EquipEnchantWindowController* window) {
        window->confirmButton.Get()->PurchaseButton()->OnClick().Invoke();
        driver.Run(2);
    }
    static std::string Bar(const EquipEnchantWindowController& window) { return window.progressText.Get()->GetText(); }
};

// Tries a number and an empty value, neither of which holds an equip item context. The returned
// window is ignored, and the test looks at the record of the opening instead, which must exist
// without being in the opened state.
TEST_F(EnchantWindow, AContextOfAnotherTypeClosesTheWindowAtOnce) {
    for (const ObjectValue& context : {ObjectValue::Of(5), ObjectValue()}) {
        Open<EquipEnchantWindowController>("EquipEnchant", context);
        ASSERT_NE(record, nullptr);
        EXPECT_NE(record->State(), WindowState::Opened);
        EXPECT_TRUE(Opened().empty());
    }
}

// The grid order is worked out key by key. The graded sword comes last although it is common, so
// grade outranks rarity. The common band of level 2 comes before the rare items of level 1, so
// rarity outranks level. The rare band and rare sword tie on all three, and the type name puts the
// band first although it was added later. The target and the worn band are left out.
TEST_F(EnchantWindow, TheGridListsHeldTokensFirstThenTheOtherUnequippedItemsByGradeRarityLevelAndTypeName) {
    Hold(tokenLow, 3);
    const ItemPtr target = Owned(Item(sword, rare));
    const ItemPtr graded = Owned(Item(sword, common, 1, 1));
    const ItemPtr rareSword = Owned(Item(sword, rare, 1));
    const ItemPtr rareBand = Owned(Item(band, rare, 1));
    const ItemPtr commonBand = Owned(Item(band, common, 2));
    const ItemPtr worn = Owned(Item(band, common));
    inventory->SetItemEquipped(ItemSlotType::RingLeft, worn);
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->TokenDisplays().size(), 1u) << "TokenMid is not held";
    EXPECT_EQ(window->TokenDisplays()[0]->Currency(), tokenLow);
    EXPECT_EQ(window->itemsRoot.Get()->GetChild(0), window->TokenDisplays()[0]->GetTransform()) << "tokens first";
    std::vector<ItemPtr> grid;
    for (const EquipItemDisplay* display : window->ItemDisplays()) grid.push_back(display->ItemReference());
    EXPECT_EQ(grid, (std::vector<ItemPtr>{commonBand, rareBand, rareSword, graded}));
}

// Follows one full enchantment from an empty selection to the refreshed window. Ten low tokens
// count 1 each and meet grade 1's need of 10 exactly, so no progress is left over. The price is 10
// * 100 = 1000, which leaves 500 of the 1500 gold and 2 of the 12 tokens.
TEST_F(EnchantWindow, SelectingExactlyTheNextGradesTokensFillsTheBarAndConfirmingStoresThatGrade) {
    Hold(tokenLow, 12);
    Hold(gold, 1500);
    const ItemPtr target = Owned(Item(sword, rare));
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Bar(*window), "0/10") << "grade 0 with nothing selected: no full bar";
    EXPECT_FLOAT_EQ(window->progressBar.Get()->FillAmount(), 0.0f);
    EXPECT_EQ(window->ConfirmPrice().Value(), 0);
    EXPECT_FALSE(window->confirmButtonState.Get()->State());
    EXPECT_FALSE(window->confirmButton.Get()->PurchaseButton()->Interactable());

    Select(window->TokenDisplays()[0], 10);
    EXPECT_EQ(Played("Click"), 10);
    driver.Run(70); // the bar's tween of one grade takes a second
    EXPECT_EQ(Bar(*window), "10/10");
    EXPECT_FLOAT_EQ(window->progressBar.Get()->FillAmount(), 1.0f);
    EXPECT_TRUE(window->progressFillFull.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(window->GetCurrentHelperState().CurrentGrade(), 1);
    EXPECT_EQ(window->ConfirmPrice().Value(), 1000) << "10 tokens at 100 gold";
    EXPECT_TRUE(window->confirmButtonState.Get()->State());
    EXPECT_TRUE(window->confirmPriceState.Get()->State());

    Confirm(window);
    EXPECT_EQ(target->Grade(), 1);
    EXPECT_EQ(target->ExtraExpTokens(), 0);
    EXPECT_EQ(Played("Enhance"), 1);
    EXPECT_EQ(Units(gold), 500);
    EXPECT_EQ(Units(tokenLow), 2);
    ASSERT_EQ(upgraded.size(), 1u);
    EXPECT_EQ(upgraded[0].EventName, "Enhance");
    EXPECT_EQ(upgraded[0].Type, UpgradeType::Enhance);
    // The event's source item still has grade 0 while the target already has grade 1, so it has to
    // be a separate item holding the state before the enchantment.
    EXPECT_EQ(upgraded[0].ItemFrom->Grade(), 0);
    EXPECT_EQ(upgraded[0].ItemTo, target);
    EXPECT_EQ(upgraded[0].ItemsScrapped, 0);
    ASSERT_EQ(upgraded[0].CurrenciesSpend.size(), 2u) << "the gold, then the one token display";
    EXPECT_EQ(upgraded[0].CurrenciesSpend[0]->GetValue<int>(), 1000);
    EXPECT_EQ(upgraded[0].CurrenciesSpend[1]->CurrencyDefinition(), tokenLow);
    EXPECT_EQ(upgraded[0].CurrenciesSpend[1]->GetValue<int>(), 10);
    EXPECT_TRUE(claimer.claimed.empty()) << "nothing came back";
    // Still below the maximum: the window refreshes for the next grade.
    EXPECT_TRUE(IsOpen());
    // The selection has to be cleared along with the spent units. Ten units still selected would
    // exceed the 2 that are left.
    EXPECT_EQ(window->Helper()->CurrentSelectedTokens(), 0);
    EXPECT_EQ(window->TokenDisplays()[0]->SelectedAmount(), 0);
    EXPECT_EQ(window->TokenDisplays()[0]->TotalAmount(), 2);
}

TEST_F(EnchantWindow, TheAttributesShowOneUnlockedRowEachAndARefreshReplacesThem) {
    Hold(tokenLow, 12);
    const ItemPtr target = Owned(Item(sword, rare, 3));
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    // Reads the rows from the scene tree on each call, because a refresh replaces them. A row
    // pointer taken before a selection must not be used after it. Children without the attribute
    // component are skipped.
    const auto rows = [&window] {
        std::vector<ItemAttributeDisplay*> found;
        engine::Transform* root = window->attributesRoot.Get();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (auto* row = root->GetChild(i)->GetSceneObject()->GetComponent<ItemAttributeDisplay>())
                found.push_back(row);
        return found;
    };
    ASSERT_EQ(rows().size(), target->GetCurrentAttributes().size());
    ASSERT_EQ(rows().size(), 1u);
    ItemAttributeDisplay* row = rows()[0];
    EXPECT_TRUE(row->GetSceneObject()->ActiveSelf()) << "the template is inactive; its copies are shown";
    EXPECT_FALSE(row->lockedToggle.Get()->State());
    EXPECT_EQ(row->value.Get()->GetText(), target->GetCurrentAttributes()[0]->GetFormattedValue(*target));
    EXPECT_FALSE(row->value.Get()->GetText().empty());

    // Changing the selection makes the window build its attribute rows again. If the earlier rows
    // stayed, the count would grow past the sword's single attribute.
    Select(window->TokenDisplays()[0], 10);
    driver.Run(70);
    EXPECT_EQ(rows().size(), 1u) << "the rows of the last selection are gone";
    EXPECT_NE(window->attributeTemplate.Get(), nullptr) << "the template outside the root stays";
}

// Fifteen tokens pass grade 1's threshold of 10 and leave 5 towards grade 2, which the item keeps
// as extra tokens. The price covers all 15, since none of them lies beyond the maximum grade: 15 *
// 100 = 1500. One gold less is enough to turn the price state off.
TEST_F(EnchantWindow, ASelectionBetweenGradesStoresTheGradeReachedAndTheProgressLeft) {
    Hold(tokenLow, 15);
    Hold(gold, 1499);
    const ItemPtr target = Owned(Item(sword, rare));
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    EquipCurrencyDisplay* tokens = window->TokenDisplays()[0];
    Select(tokens, 15);
    EXPECT_EQ(window->ConfirmPrice().Value(), 1500);
    EXPECT_FALSE(window->confirmPriceState.Get()->State()) << "1499 gold held";
    Hold(gold, 1500);
    // Taking one unit off and putting it back leaves the selection at 15 but makes the window
    // handle a change. The price state is therefore read after a selection change and not straight
    // after the gold was set.
    tokens->unselectButton.Get()->OnClick().Invoke();
    Select(tokens, 1);
    EXPECT_TRUE(window->confirmPriceState.Get()->State());
    Confirm(window);
    EXPECT_EQ(target->Grade(), 1);
    EXPECT_EQ(target->ExtraExpTokens(), 5);
    EXPECT_EQ(Units(gold), 0);
}

// A scrapped item counts as tokens and also returns the material invested in its levels. The level
// 3 band gives 5 tokens, costing 500 of the 5000 gold, and returns 3 + 4 = 7 material. Price,
// scrapping and claim are done on confirming, while the target's progress and the event come after
// the claim window has closed.
TEST_F(EnchantWindow, ScrappedItemsGiveTheirMaterialsBackThroughTheClaimWindowAndTheEnchantmentWaitsForIt) {
    Hold(gold, 5000);
    const ItemPtr target = Owned(Item(sword, rare));
    const ItemPtr fodder = Owned(Item(band, common, 3)); // 5 tokens; 3 + 4 material invested
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ItemDisplays().size(), 1u);
    window->ItemDisplays()[0]->button.Get()->OnClick().Invoke();
    Confirm(window);
    EXPECT_FALSE(inventory->OwnsItem(*fodder));
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"QN_WeaponMaterial 7"}));
    EXPECT_EQ(Units(gold), 4500);
    EXPECT_EQ(target->ExtraExpTokens(), 0) << "not finished while the claim window shows";
    // The list is in opening order, so the last entry is the window that opened on top of the
    // enchant window.
    BaseWindowController* claim = Opened().back();
    ASSERT_NE(claim, window);
    claim->CloseWindow();
    driver.Run(3);
    EXPECT_EQ(target->Grade(), 0);
    EXPECT_EQ(target->ExtraExpTokens(), 5);
    EXPECT_EQ(Played("Enhance"), 0) << "the grade did not rise";
    ASSERT_EQ(upgraded.size(), 1u);
    EXPECT_EQ(upgraded[0].ItemsScrapped, 1);
    ASSERT_EQ(upgraded[0].CurrenciesSpend.size(), 1u) << "no token display";
}

// One mid token of 5 and an item of 15 make 20, while common's only grade needs 10. The surplus of
// 10 is returned as two mid tokens, although ten low ones would also add up to it, because the
// largest currency is used first. The windows follow one another: the claim window must close
// before the grade is stored and the rarity-up window opens.
TEST_F(EnchantWindow, TokensBeyondTheMaximumGradeComeBackLargestFirstAndTheRarityUpWindowTakesOver) {
    Hold(tokenMid, 1);
    Hold(gold, 5000);
    const ItemPtr target = Owned(Item(sword, common)); // common has one grade of 10 tokens
    Owned(Item(band, common, 1, 1));                   // 15 tokens, nothing invested
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    Select(window->TokenDisplays()[0], 1);
    window->ItemDisplays()[0]->button.Get()->OnClick().Invoke(); // 20 tokens: 10 beyond the maximum
    EXPECT_EQ(window->ConfirmPrice().Value(), 1000) << "only the 10 tokens needed are paid";
    Confirm(window);
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"TokenMid 2"}));
    BaseWindowController* claim = Opened().back();
    ASSERT_NE(claim, window);
    claim->CloseWindow();
    driver.Run(3);
    EXPECT_EQ(target->Grade(), 1);
    EXPECT_EQ(target->ExtraExpTokens(), 0) << "nothing is kept at the maximum grade";
    auto* rarityUp = OpenedOf<EquipRarityUpWindowController>();
    ASSERT_NE(rarityUp, nullptr) << "common has a next rarity the sword allows";
    EXPECT_EQ(rarityUp->CurrentItem(), target);
    rarityUp->CloseWindow();
    driver.Run(3);
    EXPECT_TRUE(Opened().empty()) << "the enchant window closes with it";
}

// The 7 tokens already on the item and the band's 5 make 12, which is 2 above the grade's 10. No
// currency worth 2 or less is on offer, so nothing can be returned and no claim window delays the
// result. The price counts what was still missing: 10 - 7 = 3 tokens, or 300 gold.
TEST_F(EnchantWindow, ASurplusBelowTheSmallestTokenReturnsNothingAndTheEnchantmentFinishesAtOnce) {
    inventory->tokenCurrencies = {tokenMid}; // the smallest token is worth 5
    Hold(gold, 5000);
    const ItemPtr target = Owned(Item(sword, common));
    target->SetExtraExpTokens(7);
    Owned(Item(band, common)); // 5 tokens: 2 beyond the maximum
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    window->ItemDisplays()[0]->button.Get()->OnClick().Invoke();
    EXPECT_EQ(window->ConfirmPrice().Value(), 300);
    Confirm(window);
    EXPECT_TRUE(claimer.claimed.empty());
    EXPECT_EQ(target->Grade(), 1);
    EXPECT_EQ(target->ExtraExpTokens(), 0);
    ASSERT_EQ(upgraded.size(), 1u);
    EXPECT_EQ(upgraded[0].ItemsScrapped, 1);
}

// With 9 extra tokens on the item, the first tap reaches the only threshold at 10. The two further
// taps change nothing although 9 units are still held. Of the two taps back, the first takes the
// unit off and the second finds the amount at 0 already.
TEST_F(EnchantWindow, ATokensSelectStaysSilentOnceNoMoreTokensCanBeAdded) {
    Hold(tokenLow, 10);
    const ItemPtr target = Owned(Item(sword, common));
    target->SetExtraExpTokens(9);
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    Select(window->TokenDisplays()[0], 3);
    EXPECT_EQ(window->TokenDisplays()[0]->SelectedAmount(), 1) << "9 held towards 10: one unit fills the grade";
    window->TokenDisplays()[0]->unselectButton.Get()->OnClick().Invoke();
    window->TokenDisplays()[0]->unselectButton.Get()->OnClick().Invoke();
    EXPECT_EQ(window->TokenDisplays()[0]->SelectedAmount(), 0) << "never below 0";
}

// Auto-select aims at the next threshold and may overshoot it, because an item can only be taken
// whole. The tokens give 3 + 5 = 8 of the 10 needed, and one item of 5 brings the total to 13. The
// second item stays unselected since the threshold is already passed.
TEST_F(EnchantWindow, AutoSelectFillsToTheNextGradeWithTokensFirstThenItemsAndAFullBarAsksForTheGradeAfter) {
    Hold(tokenLow, 3);
    Hold(tokenMid, 1);
    const ItemPtr target = Owned(Item(sword, rare));
    const ItemPtr fodder = Owned(Item(sword, common)); // 5 tokens
    const ItemPtr spare = Owned(Item(band, common));
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    driver.Run(2);
    EXPECT_TRUE(window->autoSelectButtonState.Get()->State());
    window->autoSelectButton.Get()->OnClick().Invoke();
    // 10 needed: 3 + 5 from the tokens, then one item of 5.
    EXPECT_EQ(window->TokenDisplays()[0]->SelectedAmount(), 3);
    EXPECT_EQ(window->TokenDisplays()[1]->SelectedAmount(), 1);
    ASSERT_EQ(window->SelectedItems().size(), 1u);
    EXPECT_EQ(window->SelectedItems()[0]->ItemReference(), spare) << "the ring's type name comes first";
    EXPECT_EQ(window->Helper()->CurrentSelectedTokens(), 13);
    (void)fodder;

    window->CloseWindowImmediately();
    driver.Run(2);
    // The second opening starts from a bar that is exactly full. Ten selected units reach grade 1,
    // so the aim moves on to the threshold of grade 2 at 10 + 20 = 30. Holding 40 units lets the
    // first token display cover the missing 20 alone.
    Hold(tokenLow, 40);
    EquipEnchantWindowController* again = Show(Owned(Item(sword, rare)));
    ASSERT_NE(again, nullptr);
    Select(again->TokenDisplays()[0], 10);
    again->autoSelectButton.Get()->OnClick().Invoke();
    EXPECT_EQ(again->TokenDisplays()[0]->SelectedAmount(), 30) << "the bar was full: grade 2's 20 more";
    EXPECT_EQ(again->GetCurrentHelperState().CurrentGrade(), 2);
}

// The button depends on there being something left to select as well as on room for more tokens.
// After three taps the bar still has room, which the last check confirms, but no unit or item is
// left, so the button goes off.
TEST_F(EnchantWindow, AutoSelectIsOfferedWhileATokenDisplayHasUnitsLeftToSelect) {
    Hold(tokenLow, 3);
    EquipEnchantWindowController* window = Show(Owned(Item(sword, rare)));
    ASSERT_NE(window, nullptr);
    driver.Run(2);
    EXPECT_TRUE(window->autoSelectButtonState.Get()->State()) << "three units and no item";
    Select(window->TokenDisplays()[0], 3);
    driver.Run(2);
    EXPECT_FALSE(window->autoSelectButtonState.Get()->State()) << "every unit selected";
    EXPECT_TRUE(window->Helper()->CanAddTokens());
}

// A click on an item toggles it: the first selects it and shows the sign, the second takes both
// back. Once the 60 units have filled the ladder, the same click on the unselected item is refused
// and shows a hint.
TEST_F(EnchantWindow, AnItemClickedOnceTheBarIsFullIsNotSelectedButHintsAndAClickedItemIsDeselected) {
    Hold(tokenLow, 60);
    const ItemPtr target = Owned(Item(sword, rare));
    Owned(Item(band, common));
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    EquipItemDisplay* item = window->ItemDisplays()[0];
    item->button.Get()->OnClick().Invoke();
    EXPECT_EQ(window->SelectedItems().size(), 1u);
    EXPECT_TRUE(item->selectedSign.Get()->ActiveSelf());
    item->button.Get()->OnClick().Invoke();
    EXPECT_TRUE(window->SelectedItems().empty());
    EXPECT_FALSE(item->selectedSign.Get()->ActiveSelf());
    Select(window->TokenDisplays()[0], 60);
    EXPECT_FALSE(window->Helper()->CanAddTokens());
    // The message world is set up just before the refused click, so the single hint found in it
    // belongs to that click. The negative colour is pure red, which makes the label's red channel
    // 255 and its green channel 0.
    MessageWorld messages(false);
    messages.manager->_colorNegative = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    item->button.Get()->OnClick().Invoke();
    EXPECT_TRUE(window->SelectedItems().empty()) << "no more tokens can be added";
    // The hint instead, at the message root in the negative colour.
    ASSERT_EQ(MessageWorld::MessagesOf(*messages.hints).size(), 1u);
    MessageController* hint = MessageWorld::MessagesOf(*messages.hints)[0];
    EXPECT_EQ(hint->GetTransform()->Position(), window->messageRoot.Get()->Position());
    EXPECT_EQ(MessageWorld::Label(hint)->FaceColor().r, 255);
    EXPECT_EQ(MessageWorld::Label(hint)->FaceColor().g, 0);
    driver.Run(2);
    EXPECT_FALSE(window->autoSelectButtonState.Get()->State());
}

// Confirming takes the gold first, so a failure afterwards has to give it back. Here 4 token units
// and an item of 5 make 9 tokens, a price of 900 out of 3000. Both ways of failing must leave
// gold, tokens, items and target as they were and send no event.
TEST_F(EnchantWindow, UnitsNoLongerHeldOrAReturnThatCannotBeClaimedGiveTheGoldBackAndChangeNothing) {
    struct Case {
        const char* name;
        bool unitsGone, refuse;
    };
    for (const Case& c : {Case{"units gone", true, false}, Case{"claim refused", false, true}}) {
        SCOPED_TRACE(c.name);
        Hold(tokenLow, 10);
        Hold(gold, 3000);
        // Both cases run in the same world, so the claimer's answer and the two records are reset
        // before each one.
        claimer.refuse = c.refuse;
        claimer.claimed.clear();
        upgraded.clear();
        const ItemPtr target = Owned(Item(sword, rare));
        const ItemPtr fodder = Owned(Item(band, common, 2)); // 3 material invested
        EquipEnchantWindowController* window = Show(target);
        ASSERT_NE(window, nullptr);
        Select(window->TokenDisplays()[0], 4);
        window->ItemDisplays()[0]->button.Get()->OnClick().Invoke();
        // The units go away between selecting and confirming: 4 are selected, but 3 are held when
        // the price has been paid.
        if (c.unitsGone) Hold(tokenLow, 3);
        const int tokensBefore = Units(tokenLow);
        Confirm(window);
        EXPECT_EQ(Units(gold), 3000) << "the price paid came back";
        EXPECT_EQ(Units(tokenLow), tokensBefore);
        EXPECT_TRUE(inventory->OwnsItem(*fodder));
        EXPECT_EQ(target->Grade(), 0);
        EXPECT_EQ(target->ExtraExpTokens(), 0);
        EXPECT_TRUE(upgraded.empty());
        EXPECT_TRUE(claimer.claimed.empty());
        EXPECT_TRUE(window->SelectedItems().empty()) << "the window refreshed";
        // The window and both items are removed before the next case. Otherwise the old target and
        // fodder would appear in the next grid, and its first item display might not be the new
        // fodder.
        window->CloseWindowImmediately();
        driver.Run(2);
        inventory->DestroyItem(fodder);
        inventory->DestroyItem(target);
    }
}

// An empty provider takes the place of the loaded one before the window opens, so there is no
// claim window to show. The level 2 band's 3 material are still claimed, and its 5 tokens are
// stored straight away because there is no window to wait for.
TEST_F(EnchantWindow, WithoutAClaimWindowTheEnchantmentFinishesAtOnce) {
    GlobalData::RegisterData<WindowProvider>(engine::Asset::CreateInstance<WindowProvider>());
    Hold(gold, 1000);
    const ItemPtr target = Owned(Item(sword, rare));
    Owned(Item(band, common, 2));
    EquipEnchantWindowController* window = Show(target);
    ASSERT_NE(window, nullptr);
    window->ItemDisplays()[0]->button.Get()->OnClick().Invoke();
    Confirm(window);
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"QN_WeaponMaterial 3"}));
    EXPECT_EQ(target->ExtraExpTokens(), 5);
    EXPECT_EQ(upgraded.size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
