#pragma once
// An offer that walks through a list of rewards while its timer runs: the first reward while no timer
// of its preset runs, and after each consumption the next one, until the list ends; once the timer is
// gone the first comes back. Its offer id is the base id, "_" and the active index.

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/IOfferInstance.h"
#include "economy/timers/TimerPreset.h"

#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class ADiminishingTimedOfferDefinition : public AOfferDefinition {
public:
    std::shared_ptr<quarnis::TimerPreset> TimerPreset;
    std::string OfferBaseID;

    // The id of the active index (the suffix is -1 when none is active).
    const std::string& OfferID() const override;
    std::shared_ptr<IRewardDefinition> RewardDefinition() const override;
    // Always std::logic_error: the rewards are a list.
    void SetRewardDefinition(std::shared_ptr<IRewardDefinition> rewardDefinition) override;
    bool IsValid() const override { return GetActiveRewardIndex() != -1; }
    // None for index -1.
    std::shared_ptr<IOfferInstance> CreateOfferInstance(bool noConditionalCheck) override;
    bool TryCreateOfferInstance(std::shared_ptr<IOfferInstance>& offerInstance) override;
    std::shared_ptr<IRewardInstance> CreateReward(bool noConditionalCheck) override;
    bool TryCreateReward(std::shared_ptr<IRewardInstance>& rewardInstance) override;

    // Out of range: none, false or 0.
    virtual std::shared_ptr<IRewardInstance> GetRewardInstanceAt(int index, bool noConditionalCheck) = 0;
    virtual bool TryCreateRewardInstanceAt(int index, std::shared_ptr<IRewardInstance>& instance) = 0;
    virtual std::shared_ptr<IRewardDefinition> GetRewardDefinitionAt(int index) const = 0;
    virtual int GetRewardCount() const = 0;

    // -1 without rewards or timer id; 0 without an active timer of the preset's id; 1 (or -1 with fewer
    // than two rewards) for an empty param; p + 1 for param p while below the count, else -1. A param
    // that is not a decimal integer gives -1, with a warning.
    int GetActiveRewardIndex() const;
    std::string GetOfferID(int index) const;
    // With an active timer its param moves on by one (empty: to 1); without one, consuming the first
    // offer creates the preset's timer.
    void OfferConsumed(const std::string& offerID);

    template <class V>
    void Fields(V& v) {
        AOfferDefinition::Fields(v);
        v("TimerPreset", TimerPreset);
        v("OfferBaseID", OfferBaseID);
    }

private:
    mutable std::string _currentOfferID;
};

} // namespace quarnis
