#pragma once
// An amount of one currency whatever its value type. Amounts are shared immutable objects: every
// operation that yields an amount makes a new one. The untyped operations answer untyped amounts; the
// typed class (CurrencyAmount<T>) hides them with forms that answer typed ones.

#include "core/extensions/MathHelper.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace quarnis {

class ABaseCurrencyDefinition;

class ICurrencyAmount {
public:
    using RoundingMode = Vanto::Utils::Helpers::MathHelper::RoundingMode;

    virtual ~ICurrencyAmount() = default;

    virtual const std::shared_ptr<ABaseCurrencyDefinition>& CurrencyDefinition() const = 0;
    virtual std::string GetID() const = 0;
    virtual std::string GetFormattedValue(bool useThousandsSeparator) const = 0;
    virtual bool IsFree() const = 0;

    // The value as TValue: to an integer type to the nearest (ties to even), std::overflow_error when
    // it does not fit.
    template <class TValue>
        requires std::is_arithmetic_v<TValue> TValue GetValue()
    const {
        const double value = ValueAsDouble();
        if constexpr (std::is_floating_point_v<TValue>) {
            return static_cast<TValue>(value);
        } else {
            const double rounded = std::nearbyint(value);
            // One past the largest value, a power of two and so exact in double.
            const double upper = std::ldexp(1.0, std::numeric_limits<TValue>::digits);
            const double lower = std::is_signed_v<TValue> ? -upper : 0.0;
            if (std::isnan(rounded) || rounded < lower || rounded >= upper)
                throw std::overflow_error("Value was either too large or too small for the target type.");
            return static_cast<TValue>(rounded);
        }
    }

    // A copy of this amount when the other is missing, of another value type or of another currency.
    virtual std::shared_ptr<ICurrencyAmount> Add(const ICurrencyAmount* amount) const = 0;
    virtual std::shared_ptr<ICurrencyAmount> Subtract(const ICurrencyAmount* amount) const = 0;

    std::shared_ptr<ICurrencyAmount> Multiply(double scalar, RoundingMode roundingMode) const {
        return MultiplyAmount(scalar, roundingMode);
    }
    std::shared_ptr<ICurrencyAmount> Multiply(float scalar, RoundingMode roundingMode) const {
        return MultiplyAmount(scalar, roundingMode);
    }
    std::shared_ptr<ICurrencyAmount> Multiply(int scalar, RoundingMode roundingMode) const {
        return MultiplyAmount(scalar, roundingMode);
    }
    std::shared_ptr<ICurrencyAmount> Multiply(double scalar) const { return MultiplyAmount(scalar); }
    std::shared_ptr<ICurrencyAmount> Multiply(float scalar) const { return MultiplyAmount(scalar); }
    std::shared_ptr<ICurrencyAmount> Multiply(int scalar) const { return MultiplyAmount(scalar); }
    std::shared_ptr<ICurrencyAmount> Copy() const { return CopyAmount(); }

    // -1 when the other is missing or of another value type, else the order of the two values.
    virtual int CompareTo(const ICurrencyAmount* amount) const = 0;

protected:
    virtual double ValueAsDouble() const = 0;
    virtual std::shared_ptr<ICurrencyAmount> MultiplyAmount(double scalar, RoundingMode roundingMode) const = 0;
    virtual std::shared_ptr<ICurrencyAmount> MultiplyAmount(float scalar, RoundingMode roundingMode) const = 0;
    virtual std::shared_ptr<ICurrencyAmount> MultiplyAmount(int scalar, RoundingMode roundingMode) const = 0;
    virtual std::shared_ptr<ICurrencyAmount> MultiplyAmount(double scalar) const = 0;
    virtual std::shared_ptr<ICurrencyAmount> MultiplyAmount(float scalar) const = 0;
    virtual std::shared_ptr<ICurrencyAmount> MultiplyAmount(int scalar) const = 0;
    virtual std::shared_ptr<ICurrencyAmount> CopyAmount() const = 0;
};

} // namespace quarnis
