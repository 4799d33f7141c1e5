#pragma once
// A global reward claimer for the window tests that grants whatever it is asked to and keeps each real
// claim as the claim saw it ("Gold 150*, sword": leaves in order, "*" for a claimed one) and counts the
// preview (fake) claims.

#include "economy/rewards/RewardUtils.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "tests/economy/rewards/RewardDoubles.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// "Gold 150*" for a claimed gold leaf, the tag of a test leaf ("?" for another kind), in leaf order.
inline std::string Describe(const std::shared_ptr<IRewardInstance>& reward) {
    std::string text;
    RewardUtils::ForEachLeaf(reward, [&](const std::shared_ptr<IRewardInstance>& leaf) {
        if (!text.empty()) text += ", ";
        if (const auto* gold = dynamic_cast<const CurrencyIntRewardInstance*>(leaf.get()))
            text += gold->CurrencyDefinition()->UniqueID() + " " + std::to_string(gold->Value());
        else if (const auto* item = dynamic_cast<const TestLeaf*>(leaf.get()))
            text += item->tag;
        else
            text += "?";
        if (leaf->IsClaimed()) text += "*";
    });
    return text;
}

// Grants whatever it is asked to (unless told to refuse everything), silently, and keeps what it was
// given as the claim saw it.
class RecordingClaimer : public IGlobalRewardClaimer {
public:
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const override { return _wallet; }
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const override { return _wallet; }
    const std::shared_ptr<IItemRewardClaimer>& ItemRewardClaimer() const override { return _items; }
    const std::shared_ptr<IItemRewardClaimer>& ItemSilentRewardClaimer() const override { return _items; }
    const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const override { return _multi; }
    const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const override { return _multi; }
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>&) override { return !refuse; }
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool) override {
        if (failSilently) return false;
        claimed.push_back(Describe(reward));
        return true;
    }
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAll,
                          std::shared_ptr<UpdatedCurrencyList>&, std::shared_ptr<UpdatedItemList>&) override {
        return TryClaimSilently(reward, claimAll);
    }
    bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) override { return TryClaimSilently(reward, true); }
    bool TryFakeClaim(const std::shared_ptr<IRewardInstance>&, bool) override { return Preview(); }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>&, bool) override { return Preview(); }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>&, bool, std::shared_ptr<UpdatedCurrencyList>&,
                              std::shared_ptr<UpdatedItemList>&) override {
        return Preview();
    }

    std::vector<std::string> claimed;
    int previews = 0;
    bool refuse = false;
    // Answers every check yes but fails the silent claims.
    bool failSilently = false;

private:
    bool Preview() {
        ++previews;
        return true;
    }
    std::shared_ptr<quarnis::WalletRewardClaimer> _wallet;
    std::shared_ptr<IItemRewardClaimer> _items;
    std::shared_ptr<MultiRewardClaimer> _multi;
};

} // namespace quarnis::test
