#pragma once
// A recording claimer whose silent claims hand back one currency display handle each, and those
// handles, which count the fly-ins they are asked for.

#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include <memory>
#include <optional>
#include <vector>

namespace quarnis::test {

class CountedFlight : public IUpdateCurrencyDisplayValue {
public:
    void Animate(const engine::Transform*, float) override { ++flights; }
    void Animate(std::optional<engine::Vector3>, float) override { ++flights; }
    void Animate(const engine::Component*, float) override { ++flights; }
    void Animate(const engine::SceneObject*, float) override { ++flights; }
    ACurrencyPocket* CurrencyPocket() const override { return nullptr; }
    bool IsValid() const override { return true; }
    void ApplyToDisplayValue() override {}
    int flights = 0;
};

class HandingClaimer : public RecordingClaimer {
public:
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAll,
                          std::shared_ptr<UpdatedCurrencyList>& currencies,
                          std::shared_ptr<UpdatedItemList>&) override {
        handles.push_back(std::make_shared<CountedFlight>());
        currencies = std::make_shared<UpdatedCurrencyList>(UpdatedCurrencyList{handles.back()});
        return RecordingClaimer::TryClaimSilently(reward, claimAll);
    }
    // The fly-ins asked of every handle given so far.
    int Flights() const {
        int count = 0;
        for (const auto& handle : handles) count += handle->flights;
        return count;
    }
    std::vector<std::shared_ptr<CountedFlight>> handles;
};

} // namespace quarnis::test
