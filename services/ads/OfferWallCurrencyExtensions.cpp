/*
 * Builds rewards straight from the change each report states, without looking at what was paid
 * before. Each update's currency id is translated by the offer-wall service, the change becomes a
 * currency reward, and the rewards found are merged into one.
 */
#include "services/ads/OfferWallCurrencyExtensions.h"

#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "economy/records/MultiRewardInstance.h"

#include "core/services/Services.h"

namespace quarnis {

bool OfferWallCurrencyExtensions::TryGetCurrencyRewardInstance(const OfferWallCurrencyUpdate& update,
                                                               IOfferWallManager& offerWallManager,
                                                               std::shared_ptr<IRewardInstance>& reward) {
    reward = nullptr;
    const std::shared_ptr<ABaseCurrencyDefinition> definition = offerWallManager.TranslateId(update.CurrencyID);
    // A currency without a translation gives no reward, and the out parameter stays null.
    if (!definition) return false;
    reward = CurrencyRewardsExtensionMethods::CreateCurrencyRewardInstance(definition, update.Change);
    return reward != nullptr;
}

bool OfferWallCurrencyExtensions::TryGetReward(const std::vector<OfferWallCurrencyUpdate>* updates,
                                               std::shared_ptr<IRewardInstance>& reward) {
    reward = nullptr;
    IOfferWallManager* manager = Service<IOfferWallManager>();
    if (updates == nullptr || manager == nullptr) return false;
    if (updates->size() == 1) return TryGetCurrencyRewardInstance(updates->front(), *manager, reward);
    std::vector<std::shared_ptr<IRewardInstance>> kept;
    for (const OfferWallCurrencyUpdate& update : *updates) {
        std::shared_ptr<IRewardInstance> one;
        if (TryGetCurrencyRewardInstance(update, *manager, one)) kept.push_back(std::move(one));
    }
    // The count is compared before the list is moved away. With three updates of which two
    // translate, the caller gets a multi reward of two together with false.
    const bool all = kept.size() == updates->size();
    reward = Combine(std::move(kept));
    return all;
}

std::shared_ptr<IRewardInstance>
OfferWallCurrencyExtensions::Combine(std::vector<std::shared_ptr<IRewardInstance>> rewards) {
    if (rewards.empty()) return nullptr;
    // A lone reward is passed through unwrapped, so callers must accept either a plain or a multi
    // reward.
    if (rewards.size() == 1) return rewards.front();
    auto multi = std::make_shared<MultiRewardInstance>();
    for (auto& reward : rewards) multi->AddReward(std::move(reward));
    return multi;
}

} // namespace quarnis
