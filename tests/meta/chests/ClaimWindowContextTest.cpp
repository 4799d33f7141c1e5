/*
 * Builds claim window contexts in each supported way and checks what a window would read from
 * them. A context can come from a reward with a look alone, from callbacks that answer at once, or
 * from functions that return promises. The window sees promise functions in either callback form,
 * because an immediate answer is wrapped in a promise that is already resolved. A context here
 * offers claiming again, doubling or neither, and what it does not offer reads as an empty
 * function.
 */
#include "meta/chests/ClaimWindowContext.h"
#include "meta/chests/ChestVisualDefinition.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ClaimWindowContextTest : public ::testing::Test {
protected:
    // Declared before the reward, which is built from it: members are initialised in this order.
    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<IRewardInstance> reward = std::make_shared<CurrencyIntRewardInstance>(gold, 10);
    std::shared_ptr<ChestVisualDefinition> visual = engine::Asset::CreateInstance<ChestVisualDefinition>();
};

TEST_F(ClaimWindowContextTest, ARewardWithAVisualOffersNeitherClaimAgainNorDoublingAndShowsTheChest) {
    const ClaimWindowContext context(reward, visual);
    EXPECT_EQ(context.Reward(), reward);
    EXPECT_TRUE(context.ShowChestOpeningAnim());
    // The function objects are only tested for being set, not called. Calling an empty one would
    // throw.
    EXPECT_FALSE(context.GetClaimAgainStateFunc());
    EXPECT_FALSE(context.ClaimAgainFunc());
    EXPECT_FALSE(context.GetDoubleRewardStateFunc());
    EXPECT_FALSE(context.DoubleRewardFunc());

    ClaimWindowContext plain(reward, nullptr);
    EXPECT_FALSE(plain.ShowChestOpeningAnim());
    // The look may also be given after construction, and the answer about the animation follows
    // it.
    plain.SetChestVisual(visual);
    EXPECT_TRUE(plain.ShowChestOpeningAnim());
}

TEST_F(ClaimWindowContextTest, ASynchronousClaimAgainIsAPromiseResolvedAtOnceWithItsAnswerAndSetsNoDoubling) {
    const auto price = std::make_shared<CurrencyAmountInt>(gold, 50);
    auto extra = std::make_shared<MultiRewardInstance>();
    auto currencies = std::make_shared<IGlobalRewardClaimer::UpdatedCurrencyList>();
    auto items = std::make_shared<IGlobalRewardClaimer::UpdatedItemList>();
    // Captured by reference like the other locals, so the context must not be called after they
    // are gone.
    int stateCalls = 0;
    const ClaimWindowContext context(
        reward,
        [&](std::shared_ptr<ICurrencyAmount>& out) {
            ++stateCalls;
            out = price;
            return true;
        },
        [&](std::shared_ptr<IRewardInstance>& outReward,
            std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>& outCurrencies,
            std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>& outItems) {
            outReward = extra;
            outCurrencies = currencies;
            outItems = items;
            return true;
        },
        nullptr);
    EXPECT_FALSE(context.ShowChestOpeningAnim());
    EXPECT_FALSE(context.GetDoubleRewardStateFunc());
    EXPECT_FALSE(context.DoubleRewardFunc());
    // Nothing is asked before the window asks.
    EXPECT_EQ(stateCalls, 0);

    // The first pair of parentheses fetches the function, the second runs it. Only the second asks
    // the callback, so the count goes from 0 to 1.
    const auto state = context.GetClaimAgainStateFunc()();
    ASSERT_TRUE(state->IsResolved());
    EXPECT_EQ(stateCalls, 1);
    EXPECT_TRUE(state->Value().canClaimAgain);
    EXPECT_EQ(state->Value().price, price);
    EXPECT_EQ(state->Value().price->GetFormattedValue(false), "50");

    const auto result = context.ClaimAgainFunc()();
    ASSERT_TRUE(result->IsResolved());
    EXPECT_TRUE(result->Value().success);
    // The three handles are the very objects the callback gave out, passed on without copying.
    EXPECT_EQ(result->Value().reward, extra);
    EXPECT_EQ(result->Value().updatedCurrencies, currencies);
    EXPECT_EQ(result->Value().updatedItems, items);
}

TEST_F(ClaimWindowContextTest, ASynchronousDoubleAnswersThroughResolvedPromisesAndAFailureCarriesNoHandles) {
    // As large as the context's own reward but a separate object, so the comparison below shows
    // that the displayed reward comes from the callback.
    auto shown = std::make_shared<CurrencyIntRewardInstance>(gold, 10);
    const ClaimWindowContext context(
        reward,
        [&](std::shared_ptr<IRewardInstance>& out) {
            out = shown;
            return true;
        },
        [](std::shared_ptr<IRewardInstance>&, std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>&,
           std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>&) { return false; },
        visual);
    EXPECT_FALSE(context.GetClaimAgainStateFunc());
    EXPECT_FALSE(context.ClaimAgainFunc());
    const auto state = context.GetDoubleRewardStateFunc()();
    ASSERT_TRUE(state->IsResolved());
    EXPECT_TRUE(state->Value().canDouble);
    EXPECT_EQ(state->Value().rewardToDisplay, shown);
    const auto result = context.DoubleRewardFunc()();
    // A refusal is an ordinary answer: the promise resolves with success set to false, and its
    // handles stay null because the callback wrote none.
    ASSERT_TRUE(result->IsResolved());
    EXPECT_FALSE(result->Value().success);
    EXPECT_EQ(result->Value().reward, nullptr);
    EXPECT_EQ(result->Value().updatedCurrencies, nullptr);
    EXPECT_EQ(result->Value().updatedItems, nullptr);
}

TEST_F(ClaimWindowContextTest, ThePromiseFormsAreKeptUnchangedAndMayResolveLater) {
    auto pending = std::make_shared<base::signals::Promise<ClaimWindowContext::DoubleRewardState>>();
    // The named function types say which constructor is meant, the one that takes promises instead
    // of immediate answers.
    const ClaimWindowContext context(
        reward, ClaimWindowContext::DoubleRewardStateFunc([&] { return pending; }),
        ClaimWindowContext::RewardResultFunc(
            [] { return std::make_shared<base::signals::Promise<ClaimWindowContext::RewardResult>>(); }),
        nullptr);
    EXPECT_FALSE(context.GetClaimAgainStateFunc());
    const auto state = context.GetDoubleRewardStateFunc()();
    // The same promise object comes back, with no second one around it, so the window learns of
    // the answer whenever its owner resolves it.
    EXPECT_EQ(state, pending);
    EXPECT_FALSE(state->IsResolved());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
