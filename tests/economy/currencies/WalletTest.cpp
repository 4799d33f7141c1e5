/*
 * Drives a wallet through its typed and untyped calls and checks four things that can drift apart:
 * the real balance, the displayed balance, the saved pockets and the store's dirty flag. Wallets
 * built in one test over the fixture's store share its saved data, so what one wallet writes
 * another can restore. Pockets come into being at construction for listed currencies or at the
 * first lookup, and gold starts at 100 unless saved data says otherwise. Where a test reads the
 * dirty flag after setup changes, it clears the flag first, because a weaker mark does not replace
 * a stronger one.
 */
#include "economy/currencies/Wallet.h"
#include "economy/currencies/BaseWalletData.h"
#include "economy/currencies/CurrencyDefinitionWithStartAmount.h"
#include "economy/currencies/CurrencyPocketDoubleSO.h"
#include "economy/currencies/CurrencyPocketInt.h"
#include "economy/currencies/CurrencyPocketIntSO.h"
#include "economy/currencies/CurrencySO.h"
#include "economy/currencies/WalletChangesMirroring.h"
#include "economy/currencies/WalletExtensionMethods.h"

#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"

#include "persistence/storage/DirtyFlag.h"

#include "core/data/SDouble.h"
#include "core/data/SInt.h"

#include "engine/core/Log.h"
#include "tests/economy/currencies/CurrencyWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::DataStructures::Protected::SDouble;
using Vanto::DataStructures::Protected::SInt;

// GoogleTest builds a new fixture for each test, so balances, saved pockets and dirty flags do not
// carry over from one test to the next.
class Wallets : public CurrencyWorld {
protected:
    // Set before a wallet exists, because the amount is applied when the gold pocket is created.
    // Results such as -30 after spending 130, or 75 after losing a quarter, count from this 100.
    Wallets() { gold->InitialAmount = 100; }

    // Currencies listed here have their pockets set up during construction. With an empty list
    // nothing is saved until a lookup or a change asks for a currency.
    std::unique_ptr<Wallet> NewWallet(const Wallet::Definitions& definitions) {
        return std::make_unique<Wallet>("Global", store.GlobalWalletData, &store, definitions);
    }
    // Uses the lookup's result without a null check, so call it only where gold can have an int
    // pocket. The lookup itself may create or restore that pocket.
    int Gold(Wallet& wallet) { return wallet.GetCurrencyPocket<int>(gold)->Value(); }
    int GoldShown(Wallet& wallet) { return wallet.GetCurrencyPocket<int>(gold)->DisplayValue(); }
    // A missing list counts as zero pockets, so this can be called before anything has been saved.
    std::size_t SavedPockets() const {
        const IWalletData::PocketSOs* list = store.GlobalWalletData->CurrencyPocketSOs();
        return list ? list->size() : 0;
    }

    // Wallets receive a raw pointer to this store. As a fixture member it outlives the wallets
    // that are local to a test body.
    CurrencySO store;
};

// Follows one pocket from creation to restoration. The saved list is empty until gold is looked
// up, then holds one entry, and the second wallet finds that entry instead of making another.
TEST_F(Wallets, ANewCurrencyGetsItsInitialAmountAndASecondWalletRestoresIt) {
    auto wallet = NewWallet({});
    EXPECT_EQ(SavedPockets(), 0u);
    ACurrencyPocket* pocket = wallet->GetCurrencyPocket(gold);
    ASSERT_NE(pocket, nullptr);
    EXPECT_EQ(Gold(*wallet), 100);
    EXPECT_EQ(GoldShown(*wallet), 100);
    ASSERT_EQ(SavedPockets(), 1u);
    // Compares identity, not content: the list holds the pocket's own saved object, which is how
    // the later add reaches the second wallet.
    EXPECT_EQ((*store.GlobalWalletData->CurrencyPocketSOs())[0], pocket->PocketSO());
    wallet->AddCurrency<int>(gold, 5, DirtyFlag::Manual);

    // The listener must be in place before the first lookup, because that lookup is what
    // initialises the pocket. The recorded flag is false for a restored pocket.
    std::vector<bool> initialized;
    Wallet second("Global", store.GlobalWalletData, &store, false);
    second.AutoCreatePockets = true;
    second.OnPocketInitializedEvent.Add(base::runtime::Delegate<void(ACurrencyPocket*, bool)>::FromLambda(
        [&](ACurrencyPocket*, bool created) { initialized.push_back(created); }));
    // 100 initial plus the 5 added through the first wallet. A result of 205 would mean the
    // initial amount had been given a second time on restoring.
    EXPECT_EQ(Gold(second), 105);
    EXPECT_EQ(initialized, std::vector<bool>{false});
    EXPECT_EQ(SavedPockets(), 1u);
}

// The reported change is the target minus the old balance, held at the int limits when the true
// difference does not fit.
TEST_F(Wallets, SetGivesTheSignedChangeEvenFarFromTheBalance) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int from;
        int to;
        int change;
    };
    // From -1000000000 to 1000000000 the change of 2000000000 still fits. From 2000000000 to
    // -2000000000 it would be -4000000000, so the int minimum is reported. The last case, 1 to the
    // minimum, misses the range by just one.
    for (const Case& c : {Case{5, 12, 7}, Case{12, 5, -7}, Case{-1000000000, 1000000000, 2000000000},
                          Case{2000000000, -2000000000, kMin}, Case{-2000000000, 2000000000, kMax},
                          Case{kMax, kMin, kMin}, Case{kMin, kMax, kMax}, Case{1, kMin, kMin}}) {
        // The rounds share one store, so each sets its own start value first and does not depend
        // on what the previous round left there.
        auto wallet = NewWallet({});
        wallet->SetCurrency<int>(gold, c.from, DirtyFlag::Manual);
        const CurrencyPocketChangeEntry<int> entry = wallet->SetCurrencySilent<int>(gold, c.to, DirtyFlag::Manual);
        EXPECT_EQ(entry.CurrencyChange().ChangeDelta, c.change) << c.from << " to " << c.to;
        EXPECT_EQ(entry.CurrencyChange().CurrentValue, c.to) << c.from << " to " << c.to;
        // The balance lands exactly on the target even when the change was limited. It cannot be
        // rebuilt from the change: 2000000000 plus the int minimum gives -147483648, not
        // -2000000000.
        EXPECT_EQ(Gold(*wallet), c.to);
        wallet->Dispose();
    }
}

// The order of pockets is the order in which currencies were first used, and printing follows it.
// Gold shows 150, not 250, because setting replaces the initial amount.
TEST_F(Wallets, PocketsKeepCreationOrderAndPrintInIt) {
    auto wallet = std::make_unique<Wallet>("Global", store.GlobalWalletData, &store, true);
    EXPECT_EQ(wallet->PrintCurrencies(), "Empty");
    wallet->SetCurrency<int>(gold, 150, DirtyFlag::Manual);
    wallet->SetCurrency<int>(diamond, 5, DirtyFlag::Manual);
    EXPECT_EQ(wallet->PrintCurrencies(), "Gold:150, Diamond:5");
    ASSERT_EQ(wallet->CurrencyPockets().size(), 2u);
    EXPECT_EQ(wallet->CurrencyPockets()[0]->Definition(), gold);
    // This wallet creates pockets on demand, yet asking whether one exists still answers false for
    // a currency that has not been used.
    EXPECT_FALSE(wallet->ContainsPocketForCurrency(essence));
    EXPECT_EQ(wallet->GetCurrencyPocket(nullptr), nullptr);
    // Creation on demand needs a definition with an id. A null definition or an empty id gives no
    // pocket.
    EXPECT_EQ(wallet->GetCurrencyPocket(NewCurrency<CurrencyDefinitionInt>("")), nullptr);
}

// Spending does not guard the balance: 130 out of 100 succeeds and leaves -30. Code that must not
// overdraw has to ask HasEnoughCurrency first.
TEST_F(Wallets, SpendingChecksNoFundsAndFreeOrMissingAmountsAreAffordable) {
    auto wallet = NewWallet({gold});
    EXPECT_TRUE(wallet->SpendCurrency<int>(gold, 130, DirtyFlag::Manual));
    EXPECT_EQ(Gold(*wallet), -30);
    EXPECT_EQ(GoldShown(*wallet), -30);
    // A missing amount and an amount of zero count as affordable even though the balance is -30,
    // while a price of 1 is not.
    EXPECT_TRUE(wallet->HasEnoughCurrency(nullptr));
    const CurrencyAmountInt free(gold, 0);
    EXPECT_TRUE(wallet->HasEnoughCurrency(&free));
    const CurrencyAmountInt one(gold, 1);
    EXPECT_FALSE(wallet->HasEnoughCurrency(&one));
    // The typed form compares numbers directly, so -30 covers -30. The double form answers false
    // although -30 is above -100, because gold's pocket holds ints.
    EXPECT_TRUE(wallet->HasEnoughCurrency<int>(gold, -30));
    EXPECT_FALSE(wallet->HasEnoughCurrency<double>(gold, -100.0));

    // The earlier spend marked the store, so the flag is cleared here. The free spend must then
    // answer false and leave no mark, despite asking for OnEndOfFrame.
    store.ClearDirty();
    EXPECT_FALSE(wallet->SpendCurrency(free, DirtyFlag::OnEndOfFrame));
    EXPECT_EQ(Gold(*wallet), -30);
    EXPECT_EQ(store.GetDirtyFlag(), DirtyFlag::NoChange);
}

// Gold is an int currency, so changes given as double find no matching pocket. Nothing is
// converted: the balance stays 100 and the store is not marked.
TEST_F(Wallets, AChangeOfTheOtherValueTypeAnswersFalseAndMarksNothing) {
    auto wallet = NewWallet({gold});
    store.ClearDirty();
    EXPECT_FALSE(wallet->AddCurrency<double>(gold, 1.0, DirtyFlag::Immediate));
    // The silent form returns an entry even when refused, so callers must test IsValid before
    // relying on it.
    EXPECT_FALSE(wallet->AddCurrencySilent<double>(gold, 1.0, DirtyFlag::Immediate).IsValid());
    EXPECT_EQ(Gold(*wallet), 100);
    EXPECT_EQ(store.GetDirtyFlag(), DirtyFlag::NoChange);
    // A change that reached a pocket raises the flag, never lowers it.
    EXPECT_TRUE(wallet->AddCurrency<int>(gold, 1, DirtyFlag::OnEndOfFrame));
    EXPECT_EQ(store.GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    // Manual ranks below OnEndOfFrame, so this second add changes the balance but leaves the
    // stronger flag standing.
    wallet->AddCurrency<int>(gold, 1, DirtyFlag::Manual);
    EXPECT_EQ(store.GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
}

// A silent change moves the real balance at once and leaves the display to its entry. A fake
// change touches neither until its entry is applied, and then only the display.
TEST_F(Wallets, SilentAndFakeChangesLeaveTheDisplayedValueToTheirEntries) {
    auto wallet = NewWallet({gold});
    CurrencyPocketChangeEntry<int> silent = wallet->AddCurrencySilent<int>(gold, 20, DirtyFlag::Manual);
    EXPECT_EQ(Gold(*wallet), 120);
    EXPECT_EQ(GoldShown(*wallet), 100);
    silent.ApplyToDisplayValue();
    EXPECT_EQ(GoldShown(*wallet), 120);

    // The entry describes what would result, 120 + 7 = 127, while both the real and the displayed
    // balance are still 120.
    CurrencyPocketChangeEntry<int> fake = wallet->FakeAddCurrency<int>(gold, 7);
    EXPECT_EQ(fake.CurrencyChange().ChangeDelta, 7);
    EXPECT_EQ(fake.CurrencyChange().CurrentValue, 127);
    EXPECT_EQ(Gold(*wallet), 120);
    EXPECT_EQ(GoldShown(*wallet), 120);
    // From here the two values differ on purpose: 127 is shown while 120 is owned. Spending
    // decisions must use the real one.
    fake.ApplyToDisplayValue();
    EXPECT_EQ(Gold(*wallet), 120);
    EXPECT_EQ(GoldShown(*wallet), 127);
    EXPECT_FALSE(wallet->FakeAddCurrency<double>(gold, 1.0).IsValid());

    // The untyped call hands back a shared handle instead of an entry. The balance has already
    // fallen from 120 to 117, although the handle has not been applied.
    const CurrencyAmountInt three(gold, 3);
    std::shared_ptr<IUpdateCurrencyDisplayValue> handle = wallet->SpendCurrencySilent(&three, DirtyFlag::Manual);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->CurrencyPocket(), wallet->GetCurrencyPocket(gold));
    EXPECT_EQ(Gold(*wallet), 117);
    EXPECT_EQ(wallet->FakeAddCurrency(static_cast<const ICurrencyAmount*>(nullptr)), nullptr);
}

// Null means different things by operation. Adding nothing is harmless and returns a null handle
// in the silent form, whereas a spend or set without an amount throws.
TEST_F(Wallets, UntypedSpendsAndSetsRefuseAMissingAmountAndAddsIgnoreIt) {
    auto wallet = NewWallet({gold, essence});
    wallet->AddCurrency(static_cast<const ICurrencyAmount*>(nullptr), DirtyFlag::Manual);
    EXPECT_EQ(wallet->AddCurrencySilent(static_cast<const ICurrencyAmount*>(nullptr), DirtyFlag::Manual), nullptr);
    // Each call gets its own try block, so one that fails to throw is reported and the remaining
    // ones still run.
    for (auto call : std::initializer_list<std::function<void()>>{
             [&] { wallet->SpendCurrency(static_cast<const ICurrencyAmount*>(nullptr), DirtyFlag::Manual); },
             [&] { wallet->SpendCurrencySilent(static_cast<const ICurrencyAmount*>(nullptr), DirtyFlag::Manual); },
             [&] { wallet->SetCurrency(static_cast<const ICurrencyAmount*>(nullptr), DirtyFlag::Manual); },
             [&] { wallet->SetCurrencySilent(static_cast<const ICurrencyAmount*>(nullptr), DirtyFlag::Manual); }}) {
        try {
            call();
            ADD_FAILURE() << "a missing amount was taken";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("'currencyAmount'"), std::string::npos) << error.what();
        }
    }
    // An untyped amount carries its own currency and value type, so the same call form serves the
    // double currency essence and the int currency gold.
    const CurrencyAmountDouble half(essence, 0.5);
    wallet->AddCurrency(&half, DirtyFlag::Manual);
    EXPECT_DOUBLE_EQ(wallet->GetCurrencyPocket<double>(essence)->Value(), 0.5);
    const CurrencyAmountInt ten(gold, 10);
    EXPECT_TRUE(wallet->SetCurrency(&ten, DirtyFlag::Manual));
    EXPECT_EQ(Gold(*wallet), 10);
}

// Three separate signals are watched: real changes, display changes and animated changes. The
// first add happens before a listener exists, so its 1 must not appear in the deltas.
TEST_F(Wallets, WalletSignalsRelayPocketChangesOnceRequestedAndTheAnimatedOneCarriesThePosition) {
    auto wallet = NewWallet({gold});
    wallet->AddCurrency<int>(gold, 1, DirtyFlag::Manual); // nobody asked yet: skipped
    std::vector<int> deltas;
    std::vector<int> shown;
    std::vector<std::optional<engine::Vector3>> positions;
    wallet->SignalOnCurrencyChange().AddListener(
        Wallet::ChangeSignal::Callback::FromLambda([&](ACurrencyPocket* pocket, const ICurrencyChange& change) {
            EXPECT_EQ(pocket, wallet->GetCurrencyPocket(gold));
            deltas.push_back(change.GetAsCurrencyAmount(gold)->GetValue<int>());
        }));
    wallet->SignalOnCurrencyDisplayValueChange().AddListener(Wallet::ChangeSignal::Callback::FromLambda(
        [&](ACurrencyPocket*, const ICurrencyChange& change) { shown.push_back(change.GetCompareToZero()); }));
    wallet->SignalOnAnimatedValueChange().AddListener(Wallet::AnimatedSignal::Callback::FromLambda(
        [&](ACurrencyPocket*, const ICurrencyChange&, std::optional<engine::Vector3> from) {
            positions.push_back(from);
        }));
    // The spend reaches both the change and the display signal, giving -4 and the sign -1. The
    // silent add of 2 reaches only the change signal.
    wallet->SpendCurrency<int>(gold, 4, DirtyFlag::Manual);
    CurrencyPocketChangeEntry<int> entry = wallet->AddCurrencySilent<int>(gold, 2, DirtyFlag::Manual);
    // Animating the entry raises the animated signal once with the given position. It adds no
    // second item to the list of display changes checked below.
    entry.Animate(std::optional<engine::Vector3>({1, 2, 3}), 0.75f);
    EXPECT_EQ(deltas, (std::vector<int>{-4, 2}));
    EXPECT_EQ(shown, std::vector<int>{-1});
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0], engine::Vector3(1, 2, 3));
}

// Covers a missing target, a copy that respects existing pockets and a copy that replaces them.
TEST_F(Wallets, CopyingToAnotherWalletOverridesOnlyWhenAsked) {
    auto wallet = NewWallet({gold, diamond});
    wallet->SetCurrency<int>(diamond, 9, DirtyFlag::Manual);
    try {
        wallet->CopyCurrenciesToWallet(nullptr, true);
        ADD_FAILURE() << "no error for a missing target";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'targetWallet'"), std::string::npos) << error.what();
    }
    auto data = std::make_shared<BaseWalletData>();
    // This wallet has its own data and no store, so it neither shares pockets with the source nor
    // has a dirty flag to mark.
    Wallet target("Other", data, nullptr, true);
    target.SetCurrency<int>(gold, 1, DirtyFlag::Manual);
    // Without overriding, the target keeps its own gold of 1 and gains the missing diamond with 9.
    // The second copy overrides, so gold becomes 100.
    wallet->CopyCurrenciesToWallet(&target, false);
    EXPECT_EQ(Gold(target), 1);
    EXPECT_EQ(target.GetCurrencyPocket<int>(diamond)->Value(), 9);
    wallet->CopyCurrenciesToWallet(&target, true);
    EXPECT_EQ(Gold(target), 100);
}

// Mirroring passes on differences, not balances: +5 and -2 leave the target at 3 while the source
// stands at 103.
TEST_F(Wallets, MirroringAddsEachDeltaToTheTargetUntilDisposed) {
    auto wallet = NewWallet({gold});
    auto data = std::make_shared<BaseWalletData>();
    CurrencySO otherStore;
    Wallet target("Mirror", data, &otherStore, true);
    // Gold would start at 100 in the target too, so it is set to 0 first. Passing NoChange asks
    // for no mark, leaving the flag check below to the mirrored changes.
    target.SetCurrency<int>(gold, 0, DirtyFlag::NoChange);
    {
        WalletChangesMirroring mirroring(wallet.get(), &target);
        wallet->AddCurrency<int>(gold, 5, DirtyFlag::Manual);
        wallet->SpendCurrency<int>(gold, 2, DirtyFlag::Manual);
        EXPECT_EQ(Gold(target), 3);
        EXPECT_EQ(otherStore.GetDirtyFlag(), DirtyFlag::Manual);
        // Disposed while the object is still in scope, which shows that the call itself ends the
        // mirroring and not the destructor. The 50 added afterwards must not arrive.
        mirroring.Dispose();
        wallet->AddCurrency<int>(gold, 50, DirtyFlag::Manual);
    }
    EXPECT_EQ(Gold(target), 3);
    EXPECT_THROW(WalletChangesMirroring(nullptr, &target), std::invalid_argument);
}

// Two paths lead to a reset: turning the option on treats pockets that are already loaded, and
// restoring a pocket later treats that one. New pockets with a negative initial amount are exempt.
TEST_F(Wallets, ResettingNegativesTouchesExistingAndRestoredPocketsOnce) {
    store.GlobalWalletData->AddCurrencyPocketSO(std::make_shared<CurrencyPocketIntSO>("Gold", SInt(-5)));
    store.GlobalWalletData->AddCurrencyPocketSO(std::make_shared<CurrencyPocketIntSO>("Diamond", SInt(-7)));
    // Differs from the saved -7, so the 0 expected later can come neither from the saved value nor
    // from a newly created pocket.
    diamond->InitialAmount = -3;
    auto wallet = NewWallet({gold});
    std::vector<int> resets;
    wallet->SignalOnCurrencyChange().AddListener(Wallet::ChangeSignal::Callback::FromLambda(
        [&](ACurrencyPocket*, const ICurrencyChange& change) { resets.push_back(change.GetCompareToZero()); }));
    // Cleared so that the Manual flag read below can only come from the reset of gold.
    store.ClearDirty();
    wallet->SetResetNegativeValuesToZero(true);
    EXPECT_EQ(Gold(*wallet), 0);
    EXPECT_EQ(GoldShown(*wallet), 0);
    EXPECT_EQ(store.GetDirtyFlag(), DirtyFlag::Manual);
    wallet->SetResetNegativeValuesToZero(true); // the same value again does nothing
    // One entry with sign 1, because going from -5 to 0 is a change of +5. A second entry would
    // mean the repeated call had reset again.
    EXPECT_EQ(resets, std::vector<int>{1});
    // Restored later: reset. Created new: left alone.
    EXPECT_EQ(wallet->GetCurrencyPocket<int>(diamond)->Value(), 0);
    auto ruby = NewCurrency<CurrencyDefinitionInt>("Ruby");
    ruby->InitialAmount = -3;
    EXPECT_EQ(wallet->GetCurrencyPocket<int>(ruby)->Value(), -3);
    // A restored pocket is reset before the wallet relays its signals.
    EXPECT_EQ(resets, std::vector<int>{1});
    wallet->SetResetNegativeValuesToZero(false);
    // With the option off, a negative saved value survives restoring. The definition made below
    // finds this entry by its id alone.
    store.GlobalWalletData->AddCurrencyPocketSO(std::make_shared<CurrencyPocketIntSO>("Topaz", SInt(-1)));
    EXPECT_EQ(wallet->GetCurrencyPocket<int>(NewCurrency<CurrencyDefinitionInt>("Topaz"))->Value(), -1);
}

// Gold has a saved pocket and stays at 7, without its start amount of 50. Diamond has none, so it
// is created with 40 in both the real and the displayed value.
TEST_F(Wallets, StartAmountsAreGivenOnlyToNewPockets) {
    store.GlobalWalletData->AddCurrencyPocketSO(std::make_shared<CurrencyPocketIntSO>("Gold", SInt(7)));
    Wallet wallet(
        "Global", store.GlobalWalletData, &store,
        Wallet::DefinitionsWithStartAmounts{std::make_shared<CurrencyDefinitionWithStartAmountInt>(gold, 50),
                                            std::make_shared<CurrencyDefinitionWithStartAmountInt>(diamond, 40)});
    EXPECT_EQ(Gold(wallet), 7);
    EXPECT_EQ(wallet.GetCurrencyPocket<int>(diamond)->Value(), 40);
    EXPECT_EQ(wallet.GetCurrencyPocket<int>(diamond)->DisplayValue(), 40);
    // False because gold already has a pocket in this wallet, so the start amount of 1 is not
    // given.
    EXPECT_FALSE(wallet.LoadOrCreateCurrencyPocket(std::make_shared<CurrencyDefinitionWithStartAmountInt>(gold, 1)));
}

// Saved pockets are unique by currency id. The refused entry is not stored, so the list still has
// one element after the exception.
TEST_F(Wallets, ADuplicateSavedPocketIsADataError) {
    BaseWalletData data;
    data.AddCurrencyPocketSO(std::make_shared<CurrencyPocketIntSO>("Gold", SInt(1)));
    try {
        data.AddCurrencyPocketSO(std::make_shared<CurrencyPocketIntSO>("Gold", SInt(2)));
        ADD_FAILURE() << "a second saved pocket was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[WalletSO] already contains definition for currency 'Gold'");
    }
    EXPECT_EQ(data.CurrencyPocketSOs()->size(), 1u);
}

// Gold's definition needs an int pocket but the saved one holds a double. The wallet leaves gold
// without a pocket and the saved entry untouched, and other currencies go on working.
TEST_F(Wallets, ASavedPocketOfTheWrongClassIsLoggedOnceKeptAndGivesNoPocket) {
    auto wrong = std::make_shared<CurrencyPocketDoubleSO>("Gold", SDouble(3.0));
    store.GlobalWalletData->AddCurrencyPocketSO(wrong);
    // Must exist before the wallet is built, because the mismatch is logged while the wallet sets
    // up its listed currencies.
    engine::LogCapture log;
    auto wallet = NewWallet({gold, diamond});
    EXPECT_EQ(log.Count("Currency type mismatch for 'Gold'. Definition is CurrencyDefinitionInt, SO is "
                        "CurrencyPocketDoubleSO"),
              1u);
    EXPECT_FALSE(wallet->ContainsPocketForCurrency(gold));
    EXPECT_FALSE(wallet->AddCurrency<int>(gold, 5, DirtyFlag::Manual));
    // With no pocket even a price of 0 is refused here, unlike the zero amount that is affordable
    // when gold has one.
    EXPECT_FALSE(wallet->HasEnoughCurrency<int>(gold, 0));
    const CurrencyAmountInt one(gold, 1);
    EXPECT_FALSE(wallet->HasEnoughCurrency(&one));
    EXPECT_TRUE(wallet->AddCurrency<int>(diamond, 5, DirtyFlag::Manual));
    // Still a single log entry after several more gold calls, so the mismatch is not reported
    // again on each access.
    EXPECT_EQ(log.Entries().size(), 1u);
    // The two entries are the mismatched gold, still in first place, and the one created for
    // diamond.
    ASSERT_EQ(SavedPockets(), 2u);
    EXPECT_EQ((*store.GlobalWalletData->CurrencyPocketSOs())[0], wrong);
    // Rebuilds the number from the saved fields to show that the rejected entry still reads 3.0
    // and was not overwritten.
    EXPECT_DOUBLE_EQ(SDouble(wrong->P1, wrong->P2, wrong->Side).Value(), 3.0);
}

TEST_F(Wallets, TwoSavedPocketsOfOneCurrencyRestoreTheFirst) {
    BaseWalletData::PocketSOs list{std::make_shared<CurrencyPocketIntSO>("Gold", SInt(1)),
                                   std::make_shared<CurrencyPocketIntSO>("Gold", SInt(2))};
    // Saved data can hold what AddCurrencyPocketSO refuses.
    struct TwoPockets : IWalletData {
        // Held without a check for repeated ids, which lets this stand-alone data source present
        // two gold entries to the wallet.
        BaseWalletData::PocketSOs pockets;
        const PocketSOs* CurrencyPocketSOs() const override { return &pockets; }
        void AddCurrencyPocketSO(std::shared_ptr<ACurrencyPocketSO> pocket) override { pockets.push_back(pocket); }
    };
    auto two = std::make_shared<TwoPockets>();
    two->pockets = list;
    Wallet wallet("Global", two, nullptr, true);
    // The entry that comes first in the list wins, so gold is 1. The second is neither merged nor
    // removed, and its stored word still matches that of 2.
    EXPECT_EQ(Gold(wallet), 1);
    EXPECT_EQ(two->pockets.size(), 2u);
    EXPECT_EQ(dynamic_cast<CurrencyPocketIntSO&>(*two->pockets[1]).ProtectedValue, SInt(2).ProtectedValue());
}

// A share of 0.25 takes 25 from gold's 100 and 2.5 from essence's 10, so both int and double
// pockets are handled.
TEST_F(Wallets, ReducingByAShareSpendsItFromEveryPocket) {
    auto wallet = NewWallet({gold, essence});
    wallet->SetCurrency<double>(essence, 10.0, DirtyFlag::Manual);
    WalletExtensionMethods::ReduceCurrencyByPercentage(*wallet, 0.25f);
    EXPECT_EQ(Gold(*wallet), 75);
    EXPECT_DOUBLE_EQ(wallet->GetCurrencyPocket<double>(essence)->Value(), 7.5);
    // A share above 1 takes no more than the balance. Three times 75 would leave -150, but gold
    // stops at 0.
    WalletExtensionMethods::ReduceCurrencyByPercentage(*wallet, 3.0f);
    EXPECT_EQ(Gold(*wallet), 0);
}

// Entries are matched by currency id. A match receives the new value and an entry without a match
// is added at the end.
TEST_F(Wallets, OverridingSavedPocketsTakesWordsByCurrencyAndAppendsTheRest) {
    auto goldSO = std::make_shared<CurrencyPocketIntSO>("Gold", SInt(1));
    BaseWalletData::PocketSOs target{goldSO};
    BaseWalletData::OverrideCurrencyPockets(target, {std::make_shared<CurrencyPocketIntSO>("Gold", SInt(8)),
                                                     std::make_shared<CurrencyPocketIntSO>("Diamond", SInt(3))});
    ASSERT_EQ(target.size(), 2u);
    // The list must still hold the same object, so whoever already points at this saved pocket
    // sees the new 8 as well.
    EXPECT_EQ(target[0], goldSO);
    EXPECT_EQ(goldSO->ProtectedValue, SInt(8).ProtectedValue());
    EXPECT_EQ(target[1]->CurrencyID(), "Diamond");
}

// Disposing empties the pocket list and removes listeners, and it does not announce the dropped
// pockets as changes, so the call count stays 0.
TEST_F(Wallets, DisposeDropsPocketsAndListeners) {
    auto wallet = NewWallet({gold});
    int calls = 0;
    wallet->SignalOnCurrencyChange().AddListener(
        Wallet::ChangeSignal::Callback::FromLambda([&](ACurrencyPocket*, const ICurrencyChange&) { ++calls; }));
    // A raw pointer that is no longer valid after the dispose. It may only be compared with null
    // below, not dereferenced.
    ACurrencyPocket* pocket = wallet->GetCurrencyPocket(gold);
    wallet->Dispose();
    EXPECT_TRUE(wallet->CurrencyPockets().empty());
    EXPECT_EQ(wallet->SignalOnCurrencyChange().ListenerCount(), 0u);
    // A lookup after the dispose finds nothing rather than the freed pocket.
    ASSERT_NE(pocket, nullptr);
    EXPECT_FALSE(wallet->ContainsPocketForCurrency(gold));
    EXPECT_EQ(calls, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
