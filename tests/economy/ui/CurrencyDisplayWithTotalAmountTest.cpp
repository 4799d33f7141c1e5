/*
 * Covers a price display that can add the wallet's balance to its text and switch a toggle by
 * whether the balance covers the price. The balance comes from the currency service, so the
 * fixture registers it first, unless a test asks for none. While shown, the display follows
 * balance changes; in tests that stay hidden, UpdateText is called by hand.
 */
#include "economy/ui/CurrencyDisplayWithTotalAmount.h"

#include "persistence/storage/DirtyFlag.h"

#include "view/states/AToggleableBehaviour.h"

#include "tests/economy/ui/CurrencyUiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class Toggle : public AToggleableBehaviour {
protected:
    void UpdateState() override {}
};

class CurrencyDisplayWithTotalAmountTest : public CurrencyUiTest {
protected:
    // A display of a gold price of 5 (text "P<n>S") with its toggle, the balance at 12.
    CurrencyDisplayWithTotalAmount* NewDisplay(bool registered = true) {
        if (registered) RegisterCurrencies();
        SetGold(12);
        auto* display = NewView<CurrencyDisplayWithTotalAmount>();
        display->_ValueText.SetField(label);
        display->_Prefix = "P";
        display->_Suffix = "S";
        toggle = NewView<Toggle>("Toggle");
        display->_AmountCheckToggle = toggle;
        // Comes last, because it builds the first text and needs the service, balance, affixes and
        // toggle in place.
        display->SetAmount<int>(gold, 5);
        return display;
    }
    void SetGold(int value) {
        GoldPocket()->Set(value);
        GoldPocket()->SyncDisplayValue(true);
    }
    const std::string& Text() const { return label->GetText(); }

    engine::RichTextLabel* label = NewLabel();
    Toggle* toggle = nullptr;
};

TEST_F(CurrencyDisplayWithTotalAmountTest, TheOrderPutsTheBalanceOrThePriceFirst) {
    CurrencyDisplayWithTotalAmount* display = NewDisplay();
    EXPECT_EQ(Text(), "P12S/P5S");
    display->_TotalAmountOrder = CurrencyDisplayTotalAmountOrder::FirstCurrent;
    display->UpdateText();
    EXPECT_EQ(Text(), "P5S/P12S");
    // Changes the setting alone; the text keeps both parts until UpdateText.
    display->SetShowTotalAmount(false);
    EXPECT_EQ(Text(), "P5S/P12S");
    display->UpdateText();
    EXPECT_EQ(Text(), "P5S");
}

TEST_F(CurrencyDisplayWithTotalAmountTest, TheToggleIsOnExactlyWhileTheBalanceCoversThePrice) {
    CurrencyDisplayWithTotalAmount* display = NewDisplay();
    display->SetAmount<int>(gold, 50);
    // A balance equal to the price of 50 counts as covered, 49 does not, and 51 shows that the
    // toggle comes back on.
    for (const auto& [balance, covered] : {std::pair{50, true}, std::pair{49, false}, std::pair{51, true}}) {
        SCOPED_TRACE(balance);
        SetGold(balance);
        display->UpdateText();
        EXPECT_EQ(toggle->State(), covered);
    }
}

TEST_F(CurrencyDisplayWithTotalAmountTest, ASilentAddShowsOnlyWhenItsEntryIsAppliedUnlessTheRealValueIsUsed) {
    CurrencyDisplayWithTotalAmount* display = NewDisplay();
    display->SetAmount<int>(gold, 20);
    Show();
    // The real balance is now 22 but the displayed one stays at 12, below the price of 20, so the
    // toggle stays off until the entry is applied.
    auto entry = wallet.AddCurrencySilent<int>(gold, 10, DirtyFlag::NoChange);
    EXPECT_EQ(Text(), "P12S/P20S");
    EXPECT_FALSE(toggle->State());
    entry.ApplyToDisplayValue();
    EXPECT_EQ(Text(), "P22S/P20S");
    EXPECT_TRUE(toggle->State());

    display->_UseGlobalDisplayValue = false;
    // With the real value in use, a silent change shows at once: 22 - 5 = 17, below 20.
    auto spent = wallet.SpendCurrencySilent<int>(gold, 5, DirtyFlag::NoChange);
    EXPECT_EQ(Text(), "P17S/P20S");
    EXPECT_FALSE(toggle->State());
}

TEST_F(CurrencyDisplayWithTotalAmountTest, ItListensToTheServiceOnlyWhileShown) {
    NewDisplay();
    Show();
    Hide();
    SetGold(30);
    EXPECT_EQ(Text(), "P12S/P5S");
    Show();
    SetGold(31);
    EXPECT_EQ(Text(), "P31S/P5S");
}

TEST_F(CurrencyDisplayWithTotalAmountTest, WithoutTheServiceItShowsThePlainPriceLeavesItsToggleAndListensToNothing) {
    CurrencyDisplayWithTotalAmount* display = NewDisplay(false);
    // Starts on, so a check of the price of 500 against the balance of 12 would give itself away
    // by turning it off.
    toggle->SetState(true);
    Show();
    display->SetAmount<int>(gold, 500);
    EXPECT_EQ(Text(), "P500S");
    EXPECT_TRUE(toggle->State());
    SetGold(600);
    EXPECT_EQ(Text(), "P500S");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
