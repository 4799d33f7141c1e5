#pragma once
// What the claim window is opened with: the reward already claimed silently, the chest look when a chest
// is to open, and at most one repeat offer: claim again for a price or double the reward. The window only
// sees promises (the constructors are told apart by their function types); openers that answer at once hand synchronous
// functions, which are wrapped into promises resolved before they are returned.

#include "meta/chests/ChestVisualDefinition.h"

#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardInstance.h"

#include "base/signals/Promise.h"

#include <functional>
#include <memory>

namespace quarnis {

class ClaimWindowContext {
public:
    struct ClaimAgainState {
        bool canClaimAgain = false;
        std::shared_ptr<ICurrencyAmount> price;
    };
    struct DoubleRewardState {
        bool canDouble = false;
        std::shared_ptr<IRewardInstance> rewardToDisplay;
    };
    struct RewardResult {
        bool success = false;
        std::shared_ptr<IRewardInstance> reward;
        std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> updatedCurrencies;
        std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> updatedItems;
    };

    using ClaimAgainStateFunc = std::function<std::shared_ptr<base::signals::Promise<ClaimAgainState>>()>;
    using DoubleRewardStateFunc = std::function<std::shared_ptr<base::signals::Promise<DoubleRewardState>>()>;
    using RewardResultFunc = std::function<std::shared_ptr<base::signals::Promise<RewardResult>>()>;

    // The synchronous forms, answering through their out parameters.
    using GetClaimAgainState = std::function<bool(std::shared_ptr<ICurrencyAmount>& price)>;
    using GetDoubleRewardState = std::function<bool(std::shared_ptr<IRewardInstance>& reward)>;
    using GetRewardResult =
        std::function<bool(std::shared_ptr<IRewardInstance>& reward,
                           std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>& updatedCurrencies,
                           std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>& updatedItems)>;

    ClaimWindowContext(std::shared_ptr<IRewardInstance> reward, std::shared_ptr<ChestVisualDefinition> chestVisual);
    ClaimWindowContext(std::shared_ptr<IRewardInstance> reward, ClaimAgainStateFunc claimAgainState,
                       RewardResultFunc claimAgain, std::shared_ptr<ChestVisualDefinition> chestVisual);
    ClaimWindowContext(std::shared_ptr<IRewardInstance> reward, GetClaimAgainState claimAgainState,
                       GetRewardResult claimAgain, std::shared_ptr<ChestVisualDefinition> chestVisual);
    ClaimWindowContext(std::shared_ptr<IRewardInstance> reward, DoubleRewardStateFunc doubleState,
                       RewardResultFunc doubleReward, std::shared_ptr<ChestVisualDefinition> chestVisual);
    ClaimWindowContext(std::shared_ptr<IRewardInstance> reward, GetDoubleRewardState doubleState,
                       GetRewardResult doubleReward, std::shared_ptr<ChestVisualDefinition> chestVisual);

    const std::shared_ptr<IRewardInstance>& Reward() const { return _reward; }
    const std::shared_ptr<ChestVisualDefinition>& ChestVisual() const { return _chestVisual; }
    void SetChestVisual(std::shared_ptr<ChestVisualDefinition> visual) { _chestVisual = std::move(visual); }
    bool ShowChestOpeningAnim() const { return _chestVisual != nullptr; }

    const ClaimAgainStateFunc& GetClaimAgainStateFunc() const { return _getClaimAgainStateFunc; }
    void SetGetClaimAgainStateFunc(ClaimAgainStateFunc func) { _getClaimAgainStateFunc = std::move(func); }
    const RewardResultFunc& ClaimAgainFunc() const { return _claimAgainFunc; }
    const DoubleRewardStateFunc& GetDoubleRewardStateFunc() const { return _getDoubleRewardStateFunc; }
    const RewardResultFunc& DoubleRewardFunc() const { return _doubleRewardFunc; }

    // The wrappers: each call runs the function and returns a promise already resolved with its answer.
    // An empty function gives an empty wrapper.
    static ClaimAgainStateFunc Wrap(GetClaimAgainState state);
    static DoubleRewardStateFunc Wrap(GetDoubleRewardState state);
    static RewardResultFunc Wrap(GetRewardResult result);

private:
    std::shared_ptr<IRewardInstance> _reward;
    std::shared_ptr<ChestVisualDefinition> _chestVisual;
    ClaimAgainStateFunc _getClaimAgainStateFunc;
    RewardResultFunc _claimAgainFunc;
    DoubleRewardStateFunc _getDoubleRewardStateFunc;
    RewardResultFunc _doubleRewardFunc;
};

} // namespace quarnis
