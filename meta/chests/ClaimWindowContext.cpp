/*
 * Builds the claim window's context and adapts synchronous openers to the promise form the window
 * reads. The constructors taking synchronous functions pass them through Wrap and delegate to the
 * promise constructors. Each wrapper runs its function only when the window calls it, fills one
 * answer struct and returns it through Resolved.
 */
#include "meta/chests/ClaimWindowContext.h"

#include <utility>

namespace quarnis {

namespace {

// The value is dispatched before a listener can be attached, so callers rely on the promise
// handing its answer to a listener added afterwards.
template <class T>
std::shared_ptr<base::signals::Promise<T>> Resolved(T value) {
    auto promise = std::make_shared<base::signals::Promise<T>>();
    promise->Dispatch(std::move(value));
    return promise;
}

} // namespace

ClaimWindowContext::ClaimWindowContext(std::shared_ptr<IRewardInstance> reward,
                                       std::shared_ptr<ChestVisualDefinition> chestVisual)
    : _reward(std::move(reward)), _chestVisual(std::move(chestVisual)) {}

// The two double reward functions stay empty here, so that offer cannot be asked for; the double
// reward constructor leaves the claim again pair empty in the same way.
ClaimWindowContext::ClaimWindowContext(std::shared_ptr<IRewardInstance> reward, ClaimAgainStateFunc claimAgainState,
                                       RewardResultFunc claimAgain, std::shared_ptr<ChestVisualDefinition> chestVisual)
    : _reward(std::move(reward)), _chestVisual(std::move(chestVisual)),
      _getClaimAgainStateFunc(std::move(claimAgainState)), _claimAgainFunc(std::move(claimAgain)) {}

ClaimWindowContext::ClaimWindowContext(std::shared_ptr<IRewardInstance> reward, GetClaimAgainState claimAgainState,
                                       GetRewardResult claimAgain, std::shared_ptr<ChestVisualDefinition> chestVisual)
    : ClaimWindowContext(std::move(reward), Wrap(std::move(claimAgainState)), Wrap(std::move(claimAgain)),
                         std::move(chestVisual)) {}

ClaimWindowContext::ClaimWindowContext(std::shared_ptr<IRewardInstance> reward, DoubleRewardStateFunc doubleState,
                                       RewardResultFunc doubleReward,
                                       std::shared_ptr<ChestVisualDefinition> chestVisual)
    : _reward(std::move(reward)), _chestVisual(std::move(chestVisual)),
      _getDoubleRewardStateFunc(std::move(doubleState)), _doubleRewardFunc(std::move(doubleReward)) {}

ClaimWindowContext::ClaimWindowContext(std::shared_ptr<IRewardInstance> reward, GetDoubleRewardState doubleState,
                                       GetRewardResult doubleReward, std::shared_ptr<ChestVisualDefinition> chestVisual)
    : ClaimWindowContext(std::move(reward), Wrap(std::move(doubleState)), Wrap(std::move(doubleReward)),
                         std::move(chestVisual)) {}

ClaimWindowContext::ClaimAgainStateFunc ClaimWindowContext::Wrap(GetClaimAgainState state) {
    // An empty function must stay empty: wrapped in a lambda it would look present to the window
    // and fail when called.
    if (!state) return {};
    return [state = std::move(state)] {
        ClaimAgainState answer;
        // The function writes the price straight into the answer, so a price set along with a
        // false result is passed on too.
        answer.canClaimAgain = state(answer.price);
        return Resolved(std::move(answer));
    };
}

ClaimWindowContext::DoubleRewardStateFunc ClaimWindowContext::Wrap(GetDoubleRewardState state) {
    if (!state) return {};
    return [state = std::move(state)] {
        DoubleRewardState answer;
        answer.canDouble = state(answer.rewardToDisplay);
        return Resolved(std::move(answer));
    };
}

ClaimWindowContext::RewardResultFunc ClaimWindowContext::Wrap(GetRewardResult result) {
    if (!result) return {};
    return [result = std::move(result)] {
        RewardResult answer;
        answer.success = result(answer.reward, answer.updatedCurrencies, answer.updatedItems);
        return Resolved(std::move(answer));
    };
}

} // namespace quarnis
