/*
 * Checks the real and the fake wallet claimer against a wallet that keeps a saved and a shown
 * balance for each currency. A table drives both claimers, loud and silent, and compares the
 * balance changes, the claimed flag and the raised handle. The other tests cover rewards that are
 * refused by kind, and what remains after a collector or a claimer is disposed. The wallet and its
 * currencies come from the base fixture.
 */
#include "tests/economy/rewards/GlobalClaimerWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/rewards/ARewardClaimerOf.h"
#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/FakeWalletRewardClaimer.h"
#include "economy/rewards/ICurrencyRewardInstance.h"
#include "economy/rewards/UpdatedCurrencyCollector.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using RewardPtr = std::shared_ptr<IRewardInstance>;
using HandlePtr = std::shared_ptr<IUpdateCurrencyDisplayValue>;

class WalletRewardClaimerTest : public GlobalClaimerWorld {
protected:
    // Essence lives in a pocket of doubles, so both readings must ask for that type. Value is the
    // saved balance and DisplayValue the shown one.
    double SavedEssence() const { return wallet->GetCurrencyPocket<double>(essence)->Value(); }
    double ShownEssence() const { return wallet->GetCurrencyPocket<double>(essence)->DisplayValue(); }
};

TEST_F(WalletRewardClaimerTest, ANullWalletIsAnArgumentError) {
    // The check sits in the constructor, so the mistake surfaces where the claimer is made and not
    // at its first claim.
    EXPECT_THROW(WalletRewardClaimer(nullptr, false), std::invalid_argument);
    EXPECT_THROW(FakeWalletRewardClaimer(nullptr, true), std::invalid_argument);
}

// Each form on a leaf it can take and on leaves it cannot: the refused ones stay unclaimed, get no
// handle, raise nothing and change no balance.
TEST_F(WalletRewardClaimerTest, EachFormGrantsWhatThePocketTakesAndRefusesTheRest) {
    // Normal and Silent are the two flag values of WalletRewardClaimer, Fake and SilentFake those
    // of FakeWalletRewardClaimer. On a granted claim Normal moves both balances, Silent only the
    // saved one, Fake only the shown one and SilentFake neither. The silent forms raise a handle
    // instead of moving the shown balance.
    enum class Form { Normal, Silent, Fake, SilentFake };
    struct Case {
        const char* name;
        Form form;
        RewardPtr leaf;
        // One expectation for three results: IsFullyClaimable, TryClaim and the claimed flag of
        // the leaf afterwards.
        bool granted;
        // What the claim adds to each balance.
        int savedGold, shownGold;
        double savedEssence, shownEssence;
        bool raised;
    };
    // Each call makes a new leaf. A claim marks its leaf as claimed, so a leaf shared between rows
    // would be refused the second time.
    auto intGold = [this] { return std::make_shared<CurrencyIntRewardInstance>(gold, 4); };
    // The amount is a whole number, yet the leaf is refused: the type of the leaf must match that
    // of the pocket, and no conversion is tried.
    auto doubleGold = [this] { return std::make_shared<CurrencyDoubleRewardInstance>(gold, 4.0); };
    auto doubleEssence = [this] { return std::make_shared<CurrencyDoubleRewardInstance>(essence, 1.5); };
    auto intEssence = [this] { return std::make_shared<CurrencyIntRewardInstance>(essence, 2); };
    auto noCurrency = [] {
        return std::make_shared<CurrencyIntRewardInstance>(std::shared_ptr<ABaseCurrencyDefinition>(), 3);
    };
    // For 4 gold, "normal int" adds 4 saved and 4 shown, "silent int" 4 and 0, "fake int" 0 and 4,
    // "silent fake int" 0 and 0. Doubles break the symmetry: the loud fake form refuses 1.5
    // essence, while the silent fake form grants it and raises a handle.
    const std::vector<Case> cases = {
        {"normal int", Form::Normal, intGold(), true, 4, 4, 0, 0, false},
        {"normal double", Form::Normal, doubleEssence(), true, 0, 0, 1.5, 1.5, false},
        {"normal double of int currency", Form::Normal, doubleGold(), false, 0, 0, 0, 0, false},
        {"normal int of double currency", Form::Normal, intEssence(), false, 0, 0, 0, 0, false},
        {"normal without currency", Form::Normal, noCurrency(), false, 0, 0, 0, 0, false},
        {"silent int", Form::Silent, intGold(), true, 4, 0, 0, 0, true},
        {"silent double", Form::Silent, doubleEssence(), true, 0, 0, 1.5, 0, true},
        {"silent double of int currency", Form::Silent, doubleGold(), false, 0, 0, 0, 0, false},
        {"silent without currency", Form::Silent, noCurrency(), false, 0, 0, 0, 0, false},
        {"fake int", Form::Fake, intGold(), true, 0, 4, 0, 0, false},
        {"fake double", Form::Fake, doubleEssence(), false, 0, 0, 0, 0, false},
        {"fake double of int currency", Form::Fake, doubleGold(), false, 0, 0, 0, 0, false},
        {"fake without currency", Form::Fake, noCurrency(), false, 0, 0, 0, 0, false},
        {"silent fake int", Form::SilentFake, intGold(), true, 0, 0, 0, 0, true},
        {"silent fake double", Form::SilentFake, doubleEssence(), true, 0, 0, 0, 0, true},
        {"silent fake double of int currency", Form::SilentFake, doubleGold(), false, 0, 0, 0, 0, false},
        {"silent fake int of double currency", Form::SilentFake, intEssence(), false, 0, 0, 0, 0, false},
        {"silent fake without currency", Form::SilentFake, noCurrency(), false, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // All rows share one wallet, so each is measured against the balances it starts from.
        // After "normal int", for example, the next row already begins with 4 gold saved and
        // shown.
        const int savedGold = SavedGold(), shownGold = ShownGold();
        const double savedEssence = SavedEssence(), shownEssence = ShownEssence();
        std::shared_ptr<ARewardClaimer> claimer;
        // Views the same object as claimer through its event interface. It owns nothing and is
        // valid only while claimer holds the object.
        IClaimCurrencyRewardUpdateValue* events = nullptr;
        if (c.form == Form::Normal || c.form == Form::Silent) {
            auto made = std::make_shared<WalletRewardClaimer>(wallet, c.form == Form::Silent);
            events = made.get();
            claimer = made;
        } else {
            auto made = std::make_shared<FakeWalletRewardClaimer>(wallet, c.form == Form::SilentFake);
            events = made.get();
            claimer = made;
        }
        std::vector<HandlePtr> raised;
        // The listener must be in place before the claim, because the handle is raised during
        // TryClaim and is not kept for later listeners.
        events->OnSilentClaimEvent().AddListener(
            IClaimCurrencyRewardUpdateValue::SilentClaimEvent::Callback::FromLambda(
                [&raised](HandlePtr handle) { raised.push_back(std::move(handle)); }));
        // Every leaf in the table is a currency reward, so this cast cannot give null.
        auto* leaf = dynamic_cast<ICurrencyRewardInstance*>(c.leaf.get());

        // Asking must have no effect of its own: a grant made here would show in the differences
        // below.
        EXPECT_EQ(claimer->IsFullyClaimable(c.leaf), c.granted) << c.name;
        EXPECT_EQ(claimer->TryClaim(c.leaf), c.granted) << c.name;
        EXPECT_EQ(c.leaf->IsClaimed(), c.granted) << c.name;
        EXPECT_EQ(leaf->UpdateCurrencyDisplayValue() != nullptr, c.raised) << c.name;
        // This must stop the test on a mismatch, since raised[0] is read next.
        ASSERT_EQ(raised.size(), c.raised ? 1u : 0u) << c.name;
        if (c.raised) {
            // The handle that is raised and the one stored on the leaf must be the same object.
            EXPECT_EQ(raised[0], leaf->UpdateCurrencyDisplayValue()) << c.name;
        }
        EXPECT_EQ(SavedGold() - savedGold, c.savedGold) << c.name;
        EXPECT_EQ(ShownGold() - shownGold, c.shownGold) << c.name;
        // Exact comparison works for these doubles, because 1.5 and its small multiples have exact
        // binary values.
        EXPECT_EQ(SavedEssence() - savedEssence, c.savedEssence) << c.name;
        EXPECT_EQ(ShownEssence() - shownEssence, c.shownEssence) << c.name;
        // Claimed or refused, a second claim grants nothing more.
        EXPECT_FALSE(claimer->TryClaim(c.leaf)) << c.name;
        EXPECT_EQ(SavedGold() - savedGold, c.savedGold) << c.name;
        // The claimed flag does not change what the wallet could take.
        EXPECT_EQ(claimer->IsFullyClaimable(c.leaf), c.granted) << c.name;
    }
}

TEST_F(WalletRewardClaimerTest, OtherKindsAreRefused) {
    WalletRewardClaimer normal(wallet, false);
    FakeWalletRewardClaimer fake(wallet, true);
    // The multi is refused although its only child is gold, which the wallet would take on its
    // own: these claimers do not look inside a composite. A null reward is refused without an
    // exception.
    for (const RewardPtr& reward : {RewardPtr(Leaf("item")), RewardPtr(Multi({Gold(1)})), RewardPtr()}) {
        EXPECT_FALSE(normal.IsFullyClaimable(reward));
        EXPECT_FALSE(normal.TryClaim(reward));
        EXPECT_FALSE(fake.IsFullyClaimable(reward));
        EXPECT_FALSE(fake.TryClaim(reward));
    }
    EXPECT_EQ(SavedGold(), 0);
}

TEST_F(WalletRewardClaimerTest, ACollectorListensUntilDisposedAndItsTakenListStays) {
    WalletRewardClaimer silent(wallet, true);
    // The collector gathers handles by listening, so it must be made before the claim it is to
    // record.
    UpdatedCurrencyCollector collector = silent.GetNewUpdatedCurrencyCollector();
    auto first = Gold(1);
    ASSERT_TRUE(silent.TryClaim(first));
    // This second reference keeps the list alive when Dispose makes the collector let go of it.
    const std::shared_ptr<UpdatedCurrencyCollector::CurrencyList> taken = collector.UpdatedCurrencies();
    collector.Dispose();
    EXPECT_EQ(collector.UpdatedCurrencies(), nullptr);
    // This claim succeeds and raises a handle, but the collector no longer listens, so the taken
    // list still holds only the first one.
    ASSERT_TRUE(silent.TryClaim(Gold(2)));
    EXPECT_EQ(*taken, (UpdatedCurrencyCollector::CurrencyList{first->UpdateCurrencyDisplayValue()}));
}

TEST_F(WalletRewardClaimerTest, DisposeDropsTheHandlersAndTheWallet) {
    WalletRewardClaimer silent(wallet, true);
    int heard = 0;
    silent.OnSilentClaimEvent().AddListener(
        IClaimCurrencyRewardUpdateValue::SilentClaimEvent::Callback::FromLambda([&heard](HandlePtr) { ++heard; }));
    ASSERT_TRUE(silent.TryClaim(Gold(1)));
    // After Dispose the claimer refuses quietly instead of throwing. The count stays at 1 and the
    // balance at 1, so the later attempt reached neither the handler nor the wallet.
    silent.Dispose();
    EXPECT_FALSE(silent.IsFullyClaimable(Gold(1)));
    EXPECT_FALSE(silent.TryClaim(Gold(1)));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(SavedGold(), 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
