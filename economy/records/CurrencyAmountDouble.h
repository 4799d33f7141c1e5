#pragma once
// A double amount of one currency, made from a currency or from a currency's save id, and the utility
// bundle of double amounts.

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/ICurrencyUtilityBundle.h"

#include "core/data/FormatHelper.h"
#include "core/extensions/MathHelper.h"

#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyDoubleUtilityBundle final : public ICurrencyUtilityBundle<double> {
public:
    // Defined below CurrencyAmountDouble.
    inline std::shared_ptr<CurrencyAmount<double>>
    CreateCurrencyAmount(std::shared_ptr<ABaseCurrencyDefinition> definition, double value) const override;
    // The invariant general text, or that text with "," in its integer part.
    std::string FormatNumber(double amount, bool useThousandsSeparator) const override {
        return useThousandsSeparator ? Vanto::Utils::Helpers::FormatHelper::FormatLargeNumber(amount)
                                     : base::runtime::FormatNumber(amount, {}, base::runtime::CultureInfo::Invariant());
    }
};

template <>
struct GenericCurrencyUtilityOf<double> {
    static const ICurrencyUtilityBundle<double>& UtilityBundle() {
        static const CurrencyDoubleUtilityBundle bundle;
        return bundle;
    }
};

class CurrencyAmountDouble : public CurrencyAmount<double> {
public:
    CurrencyAmountDouble() = default;
    CurrencyAmountDouble(std::shared_ptr<ABaseCurrencyDefinition> currency, double value)
        : CurrencyAmount<double>(std::move(currency), value) {}
    // The currency is the definition with that save id when it is a double currency, else none.
    CurrencyAmountDouble(const std::string& uniqueID, double value)
        : CurrencyAmount<double>(ABaseCurrencyDefinition::FromSaveIDAs<ACurrencyDefinition<double>>(uniqueID), value) {}

    std::string GetFormattedValue(bool useThousandsSeparator) const override {
        return GenericCurrencyUtilityOf<double>::UtilityBundle().FormatNumber(_value, useThousandsSeparator);
    }

protected:
    using MathHelper = Vanto::Utils::Helpers::MathHelper;

    std::shared_ptr<CurrencyAmount<double>> NewAmount(std::shared_ptr<ABaseCurrencyDefinition> currency,
                                                      double value) const override {
        return CreateNew(std::move(currency), value);
    }

    // The product in double precision (the scalar widened first), rounded only when a mode is given.
    std::shared_ptr<CurrencyAmount<double>> MultiplyTyped(double scalar, RoundingMode roundingMode) const override {
        return NewAmount(_currencyDefinition, MathHelper::Round(_value * scalar, roundingMode));
    }
    std::shared_ptr<CurrencyAmount<double>> MultiplyTyped(float scalar, RoundingMode roundingMode) const override {
        return MultiplyTyped(static_cast<double>(scalar), roundingMode);
    }
    std::shared_ptr<CurrencyAmount<double>> MultiplyTyped(int scalar, RoundingMode roundingMode) const override {
        return MultiplyTyped(static_cast<double>(scalar), roundingMode);
    }
    std::shared_ptr<CurrencyAmount<double>> MultiplyTyped(double scalar) const override {
        return NewAmount(_currencyDefinition, _value * scalar);
    }
    std::shared_ptr<CurrencyAmount<double>> MultiplyTyped(float scalar) const override {
        return MultiplyTyped(static_cast<double>(scalar));
    }
    std::shared_ptr<CurrencyAmount<double>> MultiplyTyped(int scalar) const override {
        return MultiplyTyped(static_cast<double>(scalar));
    }
};

inline std::shared_ptr<CurrencyAmount<double>>
CurrencyDoubleUtilityBundle::CreateCurrencyAmount(std::shared_ptr<ABaseCurrencyDefinition> definition,
                                                  double value) const {
    return std::make_shared<CurrencyAmountDouble>(std::move(definition), value);
}

} // namespace quarnis
