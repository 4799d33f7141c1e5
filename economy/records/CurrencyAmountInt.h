#pragma once
// An int amount of one currency, made from a currency or from a currency's save id, and the utility
// bundle of int amounts.

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/ICurrencyUtilityBundle.h"

#include "core/data/FormatHelper.h"
#include "core/extensions/MathHelper.h"
#include "core/variables/Operators.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyIntUtilityBundle final : public ICurrencyUtilityBundle<int> {
public:
    // Defined below CurrencyAmountInt.
    inline std::shared_ptr<CurrencyAmount<int>>
    CreateCurrencyAmount(std::shared_ptr<ABaseCurrencyDefinition> definition, int value) const override;
    // Plain digits, or "," between every three.
    std::string FormatNumber(int amount, bool useThousandsSeparator) const override {
        return useThousandsSeparator ? Vanto::Utils::Helpers::FormatHelper::FormatLargeNumber(amount)
                                     : std::to_string(amount);
    }
};

template <>
struct GenericCurrencyUtilityOf<int> {
    static const ICurrencyUtilityBundle<int>& UtilityBundle() {
        static const CurrencyIntUtilityBundle bundle;
        return bundle;
    }
};

class CurrencyAmountInt : public CurrencyAmount<int> {
public:
    CurrencyAmountInt() = default;
    CurrencyAmountInt(std::shared_ptr<ABaseCurrencyDefinition> currency, int value)
        : CurrencyAmount<int>(std::move(currency), value) {}
    // The currency is the definition with that save id when it is an int currency, else none.
    CurrencyAmountInt(const std::string& uniqueID, int value)
        : CurrencyAmount<int>(ABaseCurrencyDefinition::FromSaveIDAs<ACurrencyDefinition<int>>(uniqueID), value) {}

    std::string GetFormattedValue(bool useThousandsSeparator) const override {
        return GenericCurrencyUtilityOf<int>::UtilityBundle().FormatNumber(_value, useThousandsSeparator);
    }

protected:
    using MathHelper = Vanto::Utils::Helpers::MathHelper;

    std::shared_ptr<CurrencyAmount<int>> NewAmount(std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                   int value) const override {
        return CreateNew(std::move(currency), value);
    }

    // A product with a mode goes through single precision unless the scalar is a double; a conversion
    // that leaves the 32-bit range throws std::overflow_error. Only int × int wraps.
    std::shared_ptr<CurrencyAmount<int>> MultiplyTyped(double scalar, RoundingMode roundingMode) const override {
        return NewAmount(_currencyDefinition,
                         MathHelper::RoundToInt(static_cast<double>(_value) * scalar, roundingMode));
    }
    std::shared_ptr<CurrencyAmount<int>> MultiplyTyped(float scalar, RoundingMode roundingMode) const override {
        return NewAmount(_currencyDefinition,
                         MathHelper::RoundToInt(static_cast<float>(_value) * scalar, roundingMode));
    }
    std::shared_ptr<CurrencyAmount<int>> MultiplyTyped(int scalar, RoundingMode roundingMode) const override {
        const float product = static_cast<float>(Operator::Multiply<int>(_value, scalar));
        return NewAmount(_currencyDefinition, MathHelper::RoundToInt(product, roundingMode));
    }
    std::shared_ptr<CurrencyAmount<int>> MultiplyTyped(double scalar) const override {
        return MultiplyTyped(scalar, RoundingMode::Nearest);
    }
    std::shared_ptr<CurrencyAmount<int>> MultiplyTyped(float scalar) const override {
        return MultiplyTyped(scalar, RoundingMode::Nearest);
    }
    std::shared_ptr<CurrencyAmount<int>> MultiplyTyped(int scalar) const override {
        return NewAmount(_currencyDefinition, Operator::Multiply<int>(_value, scalar));
    }
};

inline std::shared_ptr<CurrencyAmount<int>>
CurrencyIntUtilityBundle::CreateCurrencyAmount(std::shared_ptr<ABaseCurrencyDefinition> definition, int value) const {
    return std::make_shared<CurrencyAmountInt>(std::move(definition), value);
}

} // namespace quarnis
