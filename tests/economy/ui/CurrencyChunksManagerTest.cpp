// The single-currency fly-in: a followed pocket's animated gains fly in as chunks that add their shares
// as they arrive, spends lower the displayed value at once and drop one chunk, auto-update and
// visibility decide what is followed, and the relay that only passes the changes on.

#include "economy/ui/GlobalCurrencyChunksManager.h"
#include "economy/ui/WalletChunksManager.h"
#include "economy/ui/WalletChunksWrapper.h"

#include "tests/economy/ui/FlyInTest.h"

#include "core/pools/SceneObjectPools.h"
#include "core/services/Services.h"

#include "engine/assets/InvalidCastException.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using engine::Vector3;
using IntPocket = ACurrencyPocketOf<int>;

// Logs each change of gold's displayed value in shares. The wallet's own value changes at once,
// while the displayed one follows as chunks arrive, so the log shows how a gain was split and when
// a spend was taken off.
class SingleCurrencyFlyInTest : public FlyInTest {
protected:
    SingleCurrencyFlyInTest() {
        GoldPocket()->SignalOnCurrencyDisplayValueChange()->AddListener(IntPocket::ChangeSignal::Callback::FromLambda(
            [this](IntPocket*, CurrencyChange<int> change) { shares.push_back(change.ChangeDelta); }));
    }

    // Only the prefabs, pool ids and target are set here. Each test still has to give the manager
    // a currency and show it before changes are followed.
    template <class T>
    T* NewManager() {
        auto* manager = NewView<T>("FlyIn");
        manager->TweenTarget = slot->GetTransform();
        manager->AdditionPoolUniqueID = "Add";
        manager->AdditionChunkTemplate = addition;
        manager->SubtractionPoolUniqueID = "Sub";
        manager->SubtractionChunkTemplate = subtraction;
        return manager;
    }
    GlobalCurrencyChunksManager* ShownGoldManager() {
        auto* manager = NewManager<GlobalCurrencyChunksManager>();
        manager->SetCurrencyDefinition(gold);
        Show();
        return manager;
    }
    // The silent call changes the wallet's value but leaves the displayed one behind; Animate then
    // raises the change that the managers follow, with its start point. Spending takes a positive
    // amount, hence -delta.
    void AnimatedGold(int delta) {
        auto entry = delta >= 0 ? wallet.AddCurrencySilent<int>(gold, delta, DirtyFlag::NoChange)
                                : wallet.SpendCurrencySilent<int>(gold, -delta, DirtyFlag::NoChange);
        entry.Animate(std::optional<Vector3>(Vector3{-3.0f, -4.0f, 0.0f}), 0.0f);
    }
    // Chunks are told apart by the name of their template, so the names given to NewChunkTemplate
    // below must match the ones searched for here.
    std::vector<SceneObject*> Flying(const CurrencyChunksManager* manager) const {
        return ActiveChunks(manager->GetTransform(), "Chunk");
    }
    std::vector<SceneObject*> Spent(const CurrencyChunksManager* manager) const {
        return ActiveChunks(manager->GetTransform(), "Spent");
    }

    std::vector<int> shares;
    SceneObject* addition = NewChunkTemplate("Chunk");
    SceneObject* subtraction = NewChunkTemplate("Spent");
};

struct SplitCase {
    int gain;
    std::vector<int> shares;
};

TEST_F(SingleCurrencyFlyInTest, AGainFliesInChunksOfATenthRoundedUpWithTheRestOnTheLast) {
    std::vector<int> eightOf11(8, 11);
    eightOf11.push_back(13);
    // The share is a tenth rounded up, the number of chunks is the gain divided by it and rounded
    // down, and the last chunk takes the rest. For 25 the share is 3 and there are 8 chunks: seven
    // bring 21, the last 4. For 101 the share is 11 and there are 9: eight bring 88, the last 13.
    const SplitCase cases[] = {
        {25, {3, 3, 3, 3, 3, 3, 3, 4}},
        {10, std::vector<int>(10, 1)},
        {4, {1, 1, 1, 1}},
        {101, eightOf11},
    };
    GlobalCurrencyChunksManager* manager = ShownGoldManager();
    for (const SplitCase& c : cases) {
        shares.clear();
        AnimatedGold(c.gain);
        EXPECT_FALSE(Flying(manager).empty()) << c.gain;
        // Long enough for all chunks to land, so the next case starts with none in the air and
        // with displayed and real value equal.
        Run(2.0f);
        EXPECT_EQ(shares, c.shares) << c.gain;
        EXPECT_EQ(GoldPocket()->DisplayValue(), GoldPocket()->Value()) << c.gain;
        EXPECT_TRUE(Flying(manager).empty()) << c.gain;
    }
}

TEST_F(SingleCurrencyFlyInTest, ASpendLowersTheDisplayedValueAtOnceAndDropsOneChunk) {
    GlobalCurrencyChunksManager* manager = ShownGoldManager();
    // This plain add reaches the displayed value without a flight, giving the spend 50 to take
    // from. Its log entry is cleared so that -30 stands alone.
    wallet.AddCurrency<int>(gold, 50, DirtyFlag::NoChange);
    shares.clear();
    AnimatedGold(-30);
    EXPECT_EQ(shares, std::vector<int>{-30});
    EXPECT_EQ(GoldPocket()->DisplayValue(), 20);
    const std::vector<SceneObject*> spent = Spent(manager);
    ASSERT_EQ(spent.size(), 1u);
    const CurrencyChunk* view = spent[0]->GetComponent<CurrencyChunk>();
    EXPECT_EQ(view->ValueText()->GetText(), "-30");
    // At 0.48 s of a fall lasting one second the icon is still opaque.
    Run(0.48f);
    EXPECT_NEAR(view->CurrencyImage()->GetColor().a, 1.0f, 1e-3f) << "the fade starts half-way";
    // 1.02 s in all: the fall is over, 100 below its start at height 10, and both icon and text
    // have faded out.
    Run(0.54f);
    EXPECT_NEAR(spent[0]->GetTransform()->Position().y, 10.0f - 100.0f, 1e-3f);
    EXPECT_NEAR(view->CurrencyImage()->GetColor().a, 0.0f, 1e-3f);
    EXPECT_NEAR(view->ValueText()->GetColor().a, 0.0f, 1e-3f);
    // 1.23 s in all, just short of 1.25 s, so the chunk is still out. The next 0.04 s take it past
    // that point.
    Run(0.21f);
    EXPECT_TRUE(spent[0]->ActiveSelf());
    Run(0.04f);
    EXPECT_FALSE(spent[0]->ActiveSelf()) << "back in the pool 0.25 s after the fall";
    // The spend was taken off when it was raised; the chunk's landing must not count it again.
    EXPECT_EQ(shares, std::vector<int>{-30});
}

TEST_F(SingleCurrencyFlyInTest, ADoubleGainBelowOneReachesTheRoutineAsZero) {
    auto* manager = NewManager<WalletChunksManager>();
    manager->SetWalletAndCurrency(&wallet, essence);
    Show();
    // The gain is cut to an int on its way to the fly-in, so 0.5 arrives as 0. That makes neither
    // a gain chunk nor a spend chunk, and the displayed value stays at 0 although the wallet holds
    // 0.5.
    auto entry = wallet.AddCurrencySilent<double>(essence, 0.5, DirtyFlag::NoChange);
    entry.Animate(std::optional<Vector3>(Vector3{}), 0.0f);
    EXPECT_TRUE(Flying(manager).empty());
    EXPECT_TRUE(Spent(manager).empty());
    Run(1.0f);
    EXPECT_EQ(EssencePocket()->DisplayValue(), 0.0);
}

TEST_F(SingleCurrencyFlyInTest, AutoUpdateDecidesWhetherThePocketIsFollowedWhileVisible) {
    GlobalCurrencyChunksManager* manager = ShownGoldManager();
    // Turning it off drops the pocket at once, even though the view remains visible.
    manager->SetAutoUpdate(false);
    AnimatedGold(5);
    Run(1.0f);
    EXPECT_TRUE(shares.empty()) << "not followed";
    manager->SetAutoUpdate(true);
    AnimatedGold(5);
    Run(1.5f);
    // A tenth of 5 rounds up to 1, hence five single shares. The 5 gained while nothing was
    // followed are not made up for.
    EXPECT_EQ(shares, std::vector<int>(5, 1));
    shares.clear();
    Hide();
    // Switching off and on again is what linked the pocket while visible; done while hidden it
    // must link nothing.
    manager->SetAutoUpdate(false);
    manager->SetAutoUpdate(true);
    AnimatedGold(5);
    Run(1.5f);
    EXPECT_TRUE(shares.empty()) << "a hidden view follows nothing";
    EXPECT_EQ(manager->CurrencyPocket(), nullptr) << "the global pocket is dropped when hidden";
}

TEST_F(SingleCurrencyFlyInTest, ACurrencyOfTheWrongValueTypeFailsOnTheFirstAnimatedChange) {
    auto* manager = NewManager<WalletChunksManager>();
    manager->SetWalletAndCurrency(&wallet, essence);
    Show();
    // Linking accepts an int pocket although the manager's currency counts in doubles. The
    // mismatch shows when a change is animated, and the exception passes through Animate to
    // whoever raised the change.
    manager->LinkCurrencyPocket(GoldPocket());
    EXPECT_THROW(AnimatedGold(5), engine::InvalidCastException);
}

TEST_F(SingleCurrencyFlyInTest, WithoutPoolsSharesAndSpendsStillReachTheDisplayedValue) {
    auto* manager = NewManager<GlobalCurrencyChunksManager>();
    // With no pool service present and none to be created, there are no chunks to fly. The amounts
    // must still be booked, or the displayed value would stay behind for good: 25 arrive, then 10
    // go, leaving 15.
    manager->CreateGlobalPoolIfMissing = false;
    manager->SetCurrencyDefinition(gold);
    Show();
    ASSERT_EQ(Service<SceneObjectPools>(), nullptr);
    AnimatedGold(25);
    Run(1.0f);
    EXPECT_EQ(GoldPocket()->DisplayValue(), 25);
    AnimatedGold(-10);
    EXPECT_EQ(GoldPocket()->DisplayValue(), 15);
    EXPECT_TRUE(Flying(manager).empty());
}

TEST_F(SingleCurrencyFlyInTest, DestroyingTheManagerDestroysItsPools) {
    auto* manager = ShownGoldManager();
    SceneObjectPools* pools = Service<SceneObjectPools>();
    ASSERT_NE(pools, nullptr);
    // Showing the manager has already filled both pools with five idle chunks each, before any
    // change is animated.
    EXPECT_EQ(pools->GetPool("Add")->IdleCount(), 5u);
    EXPECT_EQ(pools->GetPool("Sub")->IdleCount(), 5u);
    // The pool service itself lives on, which is why its count can still be read; the manager
    // takes just its own two pools with it.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    EXPECT_EQ(pools->PoolCount(), 0u);
}

TEST_F(SingleCurrencyFlyInTest, TheRelayPassesAnimatedChangesOnWithTheirStartAndCurrency) {
    auto* relay = NewView<WalletChunksWrapper>("Relay");
    relay->SetWalletAndCurrency(&wallet, gold);
    Show();
    struct Raised {
        int delta;
        std::optional<Vector3> from;
        std::shared_ptr<ABaseCurrencyDefinition> currency;
    };
    // Declared before the listener, which writes to it by reference for the rest of the test.
    std::vector<Raised> raised;
    relay->OnCurrencyChanged.AddListener(decltype(relay->OnCurrencyChanged)::Callback::FromLambda(
        [&](int delta, std::optional<Vector3> from, std::shared_ptr<ABaseCurrencyDefinition> currency) {
            raised.push_back({delta, from, currency});
        }));
    AnimatedGold(7);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].delta, 7);
    EXPECT_EQ(raised[0].from, std::optional<Vector3>(Vector3{-3.0f, -4.0f, 0.0f}));
    EXPECT_EQ(raised[0].currency, gold);
    EXPECT_EQ(GoldPocket()->DisplayValue(), 0) << "the relay draws nothing and adds nothing";
    // The relay leaves booking to its listener: the displayed value stays at 0 until the 7 are
    // handed back through UpdateCurrency.
    relay->UpdateCurrency(7);
    EXPECT_EQ(GoldPocket()->DisplayValue(), 7);

    // The relay moves from the int pocket to a double one while shown, and the next change is
    // raised for the new currency. An empty start point is allowed as well.
    relay->SetWalletAndCurrency(&wallet, essence);
    auto entry = wallet.AddCurrencySilent<double>(essence, 2.7, DirtyFlag::NoChange);
    entry.Animate(std::optional<Vector3>{}, 0.0f);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1].delta, 2) << "a double delta is cut to an int";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
