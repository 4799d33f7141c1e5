#pragma once
// What generic currency code needs of one value type: making its amount and writing its numbers.
// GenericCurrencyUtilityOf<T> holds the bundle of T; only int, double and float have one, each
// declared beside its amount class, so that a missing one fails to compile where it is used.

#include <memory>
#include <string>

namespace quarnis {

class ABaseCurrencyDefinition;
template <class T>
class CurrencyAmount;

template <class T>
class ICurrencyUtilityBundle {
public:
    virtual ~ICurrencyUtilityBundle() = default;
    virtual std::shared_ptr<CurrencyAmount<T>> CreateCurrencyAmount(std::shared_ptr<ABaseCurrencyDefinition> definition,
                                                                    T value) const = 0;
    virtual std::string FormatNumber(T amount, bool useThousandsSeparator) const = 0;
};

// Specialised with `static const ICurrencyUtilityBundle<T>& UtilityBundle()` for each value type.
template <class T>
struct GenericCurrencyUtilityOf;

} // namespace quarnis
