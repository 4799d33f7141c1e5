/*
 * Picks the bundle by value type at compile time: GenericCurrencyUtility asks
 * GenericCurrencyUtilityOf<T> for it and forwards the call. The int and double specialisations
 * come with the included amount headers, and the float one is defined here. A type without a
 * specialisation has no bundle to forward to.
 */
#pragma once
// Generic currency code over the value type: makes the concrete amount and writes numbers through the
// type's utility bundle. Float numbers can be written, but a float amount cannot be made.

#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyUtilityBundle.h"

#include "core/data/FormatHelper.h"

#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis {

class CurrencyFloatUtilityBundle final : public ICurrencyUtilityBundle<float> {
public:
    std::shared_ptr<CurrencyAmount<float>> CreateCurrencyAmount(std::shared_ptr<ABaseCurrencyDefinition>,
                                                                float) const override {
        // The failure comes at run time: a float call to the generic function compiles, then
        // throws std::logic_error instead of returning null.
        throw std::logic_error("The method or operation is not implemented: a float currency amount cannot be made.");
    }
    std::string FormatNumber(float amount, bool useThousandsSeparator) const override {
        // Without separators the invariant culture keeps the text the same in every device
        // language, so 1.5 is written with a point.
        return useThousandsSeparator ? Vanto::Utils::Helpers::FormatHelper::FormatLargeNumber(amount)
                                     : base::runtime::FormatNumber(amount, {}, base::runtime::CultureInfo::Invariant());
    }
};

template <>
struct GenericCurrencyUtilityOf<float> {
    static const ICurrencyUtilityBundle<float>& UtilityBundle() {
        // Built on the first call and shared by later ones; it holds no data of its own, so
        // callers cannot disturb each other.
        static const CurrencyFloatUtilityBundle bundle;
        return bundle;
    }
};

struct GenericCurrencyUtility {
    // T follows from the value when not named: 5 selects int, 5.0 double and 5.0f float. Whether
    // the definition's own value type matches T is not checked here.
    template <class T>
    static std::shared_ptr<CurrencyAmount<T>> CreateCurrencyAmount(std::shared_ptr<ABaseCurrencyDefinition> definition,
                                                                   T value) {
        return GenericCurrencyUtilityOf<T>::UtilityBundle().CreateCurrencyAmount(std::move(definition), value);
    }
    template <class T>
    static std::string FormatNumber(T amount, bool useThousandsSeparator) {
        return GenericCurrencyUtilityOf<T>::UtilityBundle().FormatNumber(amount, useThousandsSeparator);
    }
};

} // namespace quarnis
