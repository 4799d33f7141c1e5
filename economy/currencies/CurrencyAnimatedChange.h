#pragma once
// A change that asked for its fly-in: the change, where the animation starts (none: the fly-in's own
// start) and the seconds before it starts. A value record.

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/CurrencyChange.h"
#include "economy/records/ICurrencyChange.h"

#include "engine/math/Vector3.h"

#include <memory>
#include <optional>

namespace quarnis {

template <class T>
struct CurrencyAnimatedChange : ICurrencyChange {
    CurrencyAnimatedChange() = default;
    CurrencyAnimatedChange(CurrencyChange<T> change, std::optional<engine::Vector3> fromPosition, float delay)
        : Change(change), FromPosition(fromPosition), Delay(delay) {}

    std::shared_ptr<CurrencyAmount<T>>
    GetAsCurrencyAmountTyped(std::shared_ptr<ACurrencyDefinition<T>> currencyDefinition) const {
        return Change.GetAsCurrencyAmountTyped(std::move(currencyDefinition));
    }
    std::shared_ptr<ICurrencyAmount>
    GetAsCurrencyAmount(const std::shared_ptr<ABaseCurrencyDefinition>& currencyDefinition) const override {
        return Change.GetAsCurrencyAmount(currencyDefinition);
    }
    int GetCompareToZero() const override { return Change.GetCompareToZero(); }

    CurrencyChange<T> Change;
    std::optional<engine::Vector3> FromPosition;
    float Delay = 0.0f;
};

} // namespace quarnis
