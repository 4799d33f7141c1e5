/*
 * Checks the normal, silent, fake and silent fake forms of a claim against one wallet and one
 * inventory. The tests run a form on a reward or a tree of rewards and then look at the saved and
 * shown gold, the inventory, the claimed marks and the handle lists. A real claim changes the
 * saved gold and a fake one leaves it alone; the silent variant of either puts off the shown
 * change until its handle is applied. Store checks step the driver first where a pending save
 * would have to be written.
 */
#include "tests/economy/rewards/GlobalClaimerWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/FakeWalletRewardClaimer.h"
#include "economy/rewards/GlobalRewardClaimer.h"
#include "economy/rewards/MultiRewardClaimer.h"
#include "economy/rewards/RewardUtils.h"
#include "economy/rewards/UpdatedCurrencyCollector.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "core/services/Services.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using RewardPtr = std::shared_ptr<IRewardInstance>;
using CurrencyList = IGlobalRewardClaimer::UpdatedCurrencyList;
using ItemList = IGlobalRewardClaimer::UpdatedItemList;

class GlobalRewardClaimerTest : public GlobalClaimerWorld {
protected:
    // Passes the fixture's lists as out parameters, so a call can replace what the previous one
    // left there. A test that wants to watch an older list must keep its own pointer to it.
    bool Silently(const RewardPtr& reward, bool claimAll) {
        return claimer->TryClaimSilently(reward, claimAll, currencyHandles, itemHandles);
    }
    bool FakeSilently(const RewardPtr& reward, bool claimAll) {
        return claimer->TryFakeClaimSilently(reward, claimAll, currencyHandles, itemHandles);
    }
    // Checks the node itself and then its children, so a claimed parent with one unclaimed child
    // gives false. It goes down only into multi rewards. The reward, its list and its children
    // must not be null, because each is dereferenced.
    static bool AllClaimed(const RewardPtr& reward) {
        bool all = reward->IsClaimed();
        if (auto* multi = dynamic_cast<MultiRewardInstance*>(reward.get()))
            for (const RewardPtr& child : *multi->Rewards()) all = AllClaimed(child) && all;
        return all;
    }
    // Not the opposite of AllClaimed: for a tree with one claimed and one unclaimed leaf both give
    // false. It has the same preconditions.
    static bool NoneClaimed(const RewardPtr& reward) {
        bool none = !reward->IsClaimed();
        if (auto* multi = dynamic_cast<MultiRewardInstance*>(reward.get()))
            for (const RewardPtr& child : *multi->Rewards()) none = NoneClaimed(child) && none;
        return none;
    }

    std::shared_ptr<CurrencyList> currencyHandles;
    std::shared_ptr<ItemList> itemHandles;
};

TEST_F(GlobalRewardClaimerTest, IsRegisteredWhileItExists) {
    EXPECT_EQ(Service<IGlobalRewardClaimer>(), claimer);
    // Takes the component away at once, so `claimer` must not be used after this line.
    engine::Object::DestroyImmediate(claimer->GetSceneObject());
    EXPECT_EQ(Service<IGlobalRewardClaimer>(), nullptr);
}

TEST_F(GlobalRewardClaimerTest, ComposesTheClaimersOfEachFormInOrder) {
    using List = MultiRewardClaimer::ClaimerList;
    // Copies typed as the claimer interface, so that the braces below form a ClaimerList and the
    // comparison is one of pointers.
    const std::shared_ptr<IRewardClaimer> item = items, fakeItem = fakeItems, skill = skills;
    EXPECT_EQ(*claimer->RewardClaimer()->RewardClaimers, (List{claimer->WalletRewardClaimer(), item, skill}));
    EXPECT_EQ(*claimer->SilentRewardClaimer()->RewardClaimers,
              (List{claimer->WalletSilentRewardClaimer(), item, skill}));
    // The fake lists hold no skill claimer, which is why a tree with a skill leaf cannot be fake
    // claimed as a whole.
    EXPECT_EQ(*claimer->RewardFakeClaimer()->RewardClaimers, (List{claimer->WalletFakeClaimer(), fakeItem}));
    EXPECT_EQ(*claimer->RewardSilentFakeClaimer()->RewardClaimers,
              (List{claimer->WalletSilentFakeClaimer(), fakeItem}));
    // One item claimer serves both the normal and the silent form, unlike the wallet claimers,
    // which differ by their flag.
    EXPECT_EQ(claimer->ItemRewardClaimer(), claimer->ItemSilentRewardClaimer());
    EXPECT_EQ(claimer->ItemFakeClaimer(), claimer->ItemSilentFakeClaimer());
    EXPECT_EQ(claimer->SkillRewardClaimer(), skills);
    // The silent fake wallet claimer is the fourth argument and the normal fake one the fifth.
    EXPECT_FALSE(claimer->WalletRewardClaimer()->ClaimSilently);
    EXPECT_TRUE(claimer->WalletSilentRewardClaimer()->ClaimSilently);
    EXPECT_TRUE(claimer->WalletSilentFakeClaimer()->ClaimSilently);
    EXPECT_FALSE(claimer->WalletFakeClaimer()->ClaimSilently);
}

TEST_F(GlobalRewardClaimerTest, InitializeRefusesAMissingClaimerAndASecondCall) {
    auto* fresh = engine::SceneObject::Create("Other")->AddComponent<GlobalRewardClaimer>();
    auto normal = std::make_shared<WalletRewardClaimer>(wallet, false);
    auto silent = std::make_shared<WalletRewardClaimer>(wallet, true);
    auto fakeSilent = std::make_shared<FakeWalletRewardClaimer>(wallet, true);
    auto fake = std::make_shared<FakeWalletRewardClaimer>(wallet, false);
    // The null stands in the place of the item claimer; the other six arguments are valid.
    EXPECT_THROW(fresh->Initialize(normal, silent, nullptr, fakeSilent, fake, fakeItems, skills),
                 std::invalid_argument);
    // The failed call must leave nothing half set up. Plain gold, which `normal` could take by
    // itself, is therefore refused.
    EXPECT_FALSE(fresh->CanBeFullyClaimed(Gold(1)));
    EXPECT_FALSE(fresh->TryClaim(Gold(1)));
    EXPECT_THROW(claimer->Initialize(normal, silent, items, fakeSilent, fake, fakeItems, skills), std::logic_error);
    EXPECT_EQ(claimer->WalletRewardClaimer()->ClaimSilently, false);
    // `normal` carries the same false flag as the claimer in use, so it is this pointer comparison
    // that shows the first set was kept.
    EXPECT_NE(claimer->WalletRewardClaimer(), normal);
}

TEST_F(GlobalRewardClaimerTest, ASilentClaimAllSavesAtOnceAndShowsWhenTheHandleIsApplied) {
    auto coins = Gold(10);
    auto item = Leaf("item");
    auto skill = Leaf("skill");
    // Holds all three kinds of leaf, with the item one level deeper, so the claim has to go down
    // into a nested multi reward.
    RewardPtr tree = Multi({coins, Multi({item}), skill});
    const int saved = SavedGold(), shown = ShownGold();

    ASSERT_TRUE(Silently(tree, true));
    EXPECT_EQ(SavedGold(), saved + 10);
    EXPECT_EQ(ShownGold(), shown);
    EXPECT_EQ(inventory, (std::vector<std::shared_ptr<TestLeaf>>{item}));
    EXPECT_EQ(skills->granted, (std::vector<std::shared_ptr<TestLeaf>>{skill}));
    ASSERT_NE(currencyHandles, nullptr);
    ASSERT_NE(itemHandles, nullptr);
    // Three leaves give only two handles. Skills have no handle list, and their grant is seen in
    // `skills->granted` instead.
    ASSERT_EQ(currencyHandles->size(), 1u);
    ASSERT_EQ(itemHandles->size(), 1u);
    EXPECT_EQ((*currencyHandles)[0], coins->UpdateCurrencyDisplayValue());
    // The static cast holds because the world's item claimers raise no other type of handle.
    EXPECT_EQ(std::static_pointer_cast<TestItemHandle>((*itemHandles)[0])->leaf, item);
    EXPECT_TRUE(AllClaimed(tree));

    (*currencyHandles)[0]->ApplyToDisplayValue();
    EXPECT_EQ(ShownGold(), shown + 10);
}

TEST_F(GlobalRewardClaimerTest, TheFakeFormsRefuseATreeWithASkillUnderTheClaimAllCondition) {
    RewardPtr tree = Multi({Gold(10), Leaf("item"), Leaf("skill")});
    const int saved = SavedGold(), shown = ShownGold();
    // The question is put to the real claimers, which include one for skills. A true answer here
    // says nothing about the fake forms.
    EXPECT_TRUE(claimer->CanBeFullyClaimed(tree));
    EXPECT_FALSE(claimer->TryFakeClaim(tree, true));
    EXPECT_FALSE(FakeSilently(tree, true));
    EXPECT_EQ(currencyHandles, nullptr);
    EXPECT_EQ(itemHandles, nullptr);
    // The condition is settled before a leaf is granted, so the gold and the item, which the fake
    // claimers could take, stay untouched too.
    EXPECT_EQ(SavedGold(), saved);
    EXPECT_EQ(ShownGold(), shown);
    EXPECT_TRUE(inventory.empty());
    EXPECT_TRUE(skills->granted.empty());
    EXPECT_TRUE(NoneClaimed(tree));
}

TEST_F(GlobalRewardClaimerTest, EveryFormGrantsAnEmptyRewardWithoutTouchingTheWallet) {
    // The two silent entries use the overload without handle lists, so that all four forms fit one
    // signature.
    const std::vector<std::pair<std::string, std::function<bool(const RewardPtr&)>>> forms = {
        {"normal", [this](const RewardPtr& r) { return claimer->TryClaim(r); }},
        {"silent", [this](const RewardPtr& r) { return claimer->TryClaimSilently(r, true); }},
        {"fake", [this](const RewardPtr& r) { return claimer->TryFakeClaim(r, true); }},
        {"silent fake", [this](const RewardPtr& r) { return claimer->TryFakeClaimSilently(r, true); }},
    };
    const int saved = SavedGold(), shown = ShownGold();
    for (const auto& [name, claim] : forms) {
        // A new instance for each form, because a granted one is marked and would reach the next
        // form already claimed.
        auto empty = std::make_shared<EmptyRewardInstance>();
        EXPECT_TRUE(claim(empty)) << name;
        EXPECT_TRUE(empty->IsClaimed()) << name;
    }
    EXPECT_EQ(SavedGold(), saved);
    EXPECT_EQ(ShownGold(), shown);
    // Gives a pending save the chance to be written. With no store after the step, none of the
    // four forms had left one.
    driver.Step();
    EXPECT_FALSE(StoreExists());
}

TEST_F(GlobalRewardClaimerTest, AClaimedTreeIsGrantedAgainWithoutChangeButAClaimedLeafIsNot) {
    auto coins = Gold(10);
    // Marked by hand, so these 10 never went into the wallet.
    coins->SetIsClaimed(true);
    RewardPtr tree = Multi({coins, Leaf("item", true)});
    const int saved = SavedGold();
    // Both children are claimed already, so the tree counts as granted and only its own mark
    // changes.
    EXPECT_TRUE(claimer->TryClaim(tree));
    EXPECT_TRUE(tree->IsClaimed());
    // The same coins offered on their own are refused, while the tree around them was accepted.
    EXPECT_FALSE(claimer->TryClaim(coins));
    EXPECT_EQ(SavedGold(), saved);
    EXPECT_TRUE(inventory.empty());
}

TEST_F(GlobalRewardClaimerTest, ASilentClaimGivesTheHandlesInClaimOrder) {
    auto first = Gold(3);
    auto second = Gold(4);
    ASSERT_TRUE(Silently(Multi({first, second}), false));
    ASSERT_NE(currencyHandles, nullptr);
    // The handles follow the order of the children, first the one for 3 and then the one for 4.
    EXPECT_EQ(*currencyHandles,
              (CurrencyList{first->UpdateCurrencyDisplayValue(), second->UpdateCurrencyDisplayValue()}));
    // Two rewards in the same currency keep a handle each and are not merged into one for 7.
    EXPECT_NE((*currencyHandles)[0], (*currencyHandles)[1]);
    ASSERT_NE(itemHandles, nullptr);
    // A claim without items still gives a list, an empty one. Null is what a call leaves when it
    // is refused before claiming.
    EXPECT_TRUE(itemHandles->empty());
}

TEST_F(GlobalRewardClaimerTest, AFakeClaimThenAResetLeavesTheSavedWalletAndTheTreeClaimable) {
    auto coins = Gold(10);
    auto item = Leaf("item");
    RewardPtr tree = Multi({coins, item});
    const int saved = SavedGold(), shown = ShownGold();
    ASSERT_TRUE(claimer->TryFakeClaim(tree));
    EXPECT_EQ(ShownGold(), shown + 10);
    EXPECT_EQ(SavedGold(), saved);
    // The fake item claimer has no inventory to fill, yet it marks the leaf, so the tree is
    // claimed as a whole.
    EXPECT_TRUE(inventory.empty());
    EXPECT_TRUE(AllClaimed(tree));

    // The fake claim left its marks on the tree. Without this reset the real claim below would
    // meet claimed leaves, return true and add no gold.
    RewardUtils::ResetClaimedState(tree);
    EXPECT_TRUE(NoneClaimed(tree));
    // Even after a step there is no store, so a fake claim leaves nothing to save.
    driver.Step();
    EXPECT_FALSE(StoreExists());
    ASSERT_TRUE(claimer->TryClaim(tree));
    EXPECT_EQ(SavedGold(), saved + 10);
    EXPECT_EQ(inventory, (std::vector<std::shared_ptr<TestLeaf>>{item}));
}

TEST_F(GlobalRewardClaimerTest, ASilentFakeClaimGivesHandlesThatShowOnlyWhenApplied) {
    auto coins = Gold(7);
    RewardPtr tree = Multi({coins, Leaf("item")});
    const int saved = SavedGold(), shown = ShownGold();
    ASSERT_TRUE(FakeSilently(tree, true));
    EXPECT_EQ(SavedGold(), saved);
    EXPECT_EQ(ShownGold(), shown);
    EXPECT_TRUE(inventory.empty());
    ASSERT_EQ(currencyHandles->size(), 1u);
    EXPECT_EQ(itemHandles->size(), 1u);
    (*currencyHandles)[0]->ApplyToDisplayValue();
    // Starting from 0, the gold ends as 7 shown and 0 saved: applying a fake handle moves the
    // display alone.
    EXPECT_EQ(ShownGold(), shown + 7);
    EXPECT_EQ(SavedGold(), saved);
}

TEST_F(GlobalRewardClaimerTest, WithoutACurrencyServiceEveryFormRefusesButTheQuestionIsAnswered) {
    UnregisterService<ICurrencyManager>();
    RewardPtr tree = Multi({Gold(10), Leaf("item")});
    auto empty = std::make_shared<EmptyRewardInstance>();
    // Answered from the reward and the claimers, so the missing service does not matter here.
    EXPECT_TRUE(claimer->CanBeFullyClaimed(tree));
    // The empty reward is in the list because each form grants it while the service exists; its
    // refusal shows that the service is needed even where no currency is involved. It is wrapped
    // so that both elements of the braces have one type.
    for (const RewardPtr& reward : {tree, RewardPtr(empty)}) {
        EXPECT_FALSE(claimer->TryClaim(reward));
        // The claim-all condition is off in these calls, so a refusal cannot come from it.
        EXPECT_FALSE(claimer->TryClaimSilently(reward, false));
        EXPECT_FALSE(claimer->TryFakeClaim(reward, false));
        EXPECT_FALSE(claimer->TryFakeClaimSilently(reward, false));
        // Real lists go in, so the null checks prove that the call cleared them. They are made
        // again for the fake form, because the first call has set both to null.
        currencyHandles = std::make_shared<CurrencyList>();
        itemHandles = std::make_shared<ItemList>();
        EXPECT_FALSE(Silently(reward, false));
        EXPECT_EQ(currencyHandles, nullptr);
        EXPECT_EQ(itemHandles, nullptr);
        currencyHandles = std::make_shared<CurrencyList>();
        itemHandles = std::make_shared<ItemList>();
        EXPECT_FALSE(FakeSilently(reward, false));
        EXPECT_EQ(currencyHandles, nullptr);
        EXPECT_EQ(itemHandles, nullptr);
        EXPECT_TRUE(NoneClaimed(reward));
    }
    EXPECT_TRUE(inventory.empty());
}

TEST_F(GlobalRewardClaimerTest, APartialClaimKeepsWhatItGrantedAndReturnsItsHandles) {
    auto coins = Gold(5);
    auto unknown = Leaf("unknown");
    RewardPtr tree = Multi({coins, unknown});
    const int saved = SavedGold();

    // Under claim-all the leaf that nobody takes blocks the 5 gold beside it, and no handle comes
    // back.
    EXPECT_FALSE(Silently(tree, true));
    EXPECT_EQ(currencyHandles, nullptr);
    EXPECT_EQ(SavedGold(), saved);
    EXPECT_TRUE(NoneClaimed(tree));

    // The same tree without the condition: the result is still false, but the 5 gold are granted
    // and their handle is returned. False therefore does not mean that nothing happened, and a
    // caller has to look at the handles as well.
    EXPECT_FALSE(Silently(tree, false));
    EXPECT_EQ(SavedGold(), saved + 5);
    ASSERT_NE(currencyHandles, nullptr);
    EXPECT_EQ(*currencyHandles, (CurrencyList{coins->UpdateCurrencyDisplayValue()}));
    EXPECT_TRUE(coins->IsClaimed());
    EXPECT_FALSE(unknown->IsClaimed());
    // The parent stays open while one child is unclaimed, so it can be offered again later.
    EXPECT_FALSE(tree->IsClaimed());
}

TEST_F(GlobalRewardClaimerTest, AHandleRaisedOutsideASilentCallReachesNoList) {
    ASSERT_TRUE(Silently(Gold(1), false));
    // A second pointer to the same list, so that a late addition to it would be noticed.
    const std::shared_ptr<CurrencyList> taken = currencyHandles;
    ASSERT_EQ(taken->size(), 1u);
    // Goes straight to the composed claimers and past the global one, so no silent call is open to
    // collect the handles. If collecting went on after the first call, `taken` would grow to 2 and
    // the item list to 1.
    EXPECT_TRUE(claimer->WalletSilentRewardClaimer()->TryClaim(Gold(2)));
    EXPECT_TRUE(claimer->ItemSilentRewardClaimer()->TryClaim(Leaf("item")));
    EXPECT_EQ(taken->size(), 1u);
    EXPECT_TRUE(itemHandles->empty());
}

TEST_F(GlobalRewardClaimerTest, ANormalClaimShowsAtOnceAndWritesTheStoreAtTheEndOfTheFrame) {
    const int saved = SavedGold(), shown = ShownGold();
    ASSERT_TRUE(claimer->TryClaim(Gold(10)));
    EXPECT_EQ(SavedGold(), saved + 10);
    EXPECT_EQ(ShownGold(), shown + 10);
    // SavedGold reads the wallet in memory, which has changed already; the file follows with the
    // driver step.
    EXPECT_FALSE(StoreExists());
    driver.Step();
    EXPECT_TRUE(StoreExists());
}

TEST_F(GlobalRewardClaimerTest, ADoubleAmountOfAnIntCurrencyIsRefusedWholeUnderClaimAll) {
    auto coins = Gold(10);
    // Gold is an int currency, so no wallet claimer takes a double amount of it. Under claim-all
    // the valid 10 next to it is refused too, in the real and the fake forms alike.
    auto wrongType = std::make_shared<CurrencyDoubleRewardInstance>(gold, 2.5);
    RewardPtr tree = Multi({coins, wrongType});
    const int saved = SavedGold(), shown = ShownGold();
    EXPECT_FALSE(claimer->CanBeFullyClaimed(tree));
    EXPECT_FALSE(Silently(tree, true));
    EXPECT_FALSE(claimer->TryFakeClaim(tree, true));
    EXPECT_FALSE(FakeSilently(tree, true));
    EXPECT_EQ(SavedGold(), saved);
    EXPECT_EQ(ShownGold(), shown);
    EXPECT_TRUE(NoneClaimed(tree));
    driver.Step();
    EXPECT_FALSE(StoreExists());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
