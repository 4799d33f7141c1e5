#pragma once
// Zero, one, the four basic operations, equality and ordering for generic number code, one stateless
// table per number type. Only int, float and double have a table; any other type fails to compile
// where it is first used, which is where the mistake is.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace quarnis {

template <class T>
class IOperatorBundle {
public:
    virtual ~IOperatorBundle() = default;
    virtual T Zero() const = 0;
    virtual T One() const = 0;
    virtual T Add(T a, T b) const = 0;
    virtual T Subtract(T a, T b) const = 0;
    virtual T Multiply(T a, T b) const = 0;
    virtual T Divide(T a, T b) const = 0;
    virtual bool Equals(T a, T b) const = 0;
    virtual int CompareTo(T a, T b) const = 0;
};

class IntOperatorBundle final : public IOperatorBundle<std::int32_t> {
public:
    std::int32_t Zero() const override { return 0; }
    std::int32_t One() const override { return 1; }
    // Two's-complement wrapping, never an error.
    std::int32_t Add(std::int32_t a, std::int32_t b) const override {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    std::int32_t Subtract(std::int32_t a, std::int32_t b) const override {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    std::int32_t Multiply(std::int32_t a, std::int32_t b) const override {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
    // Truncates toward zero. A zero divisor throws std::domain_error instead of trapping; the one
    // overflowing quotient wraps instead of being undefined.
    std::int32_t Divide(std::int32_t a, std::int32_t b) const override {
        if (b == 0) throw std::domain_error("Attempted to divide by zero.");
        if (b == -1) return Subtract(0, a);
        return a / b;
    }
    bool Equals(std::int32_t a, std::int32_t b) const override { return a == b; }
    int CompareTo(std::int32_t a, std::int32_t b) const override { return a < b ? -1 : (a > b ? 1 : 0); }
};

// Shared by the float and double tables: IEEE arithmetic, equality as an exactly-zero difference,
// ordering with NaN below every number.
template <class F>
class FloatingOperatorBundle : public IOperatorBundle<F> {
public:
    F Zero() const override { return F(0); }
    F One() const override { return F(1); }
    F Add(F a, F b) const override { return a + b; }
    F Subtract(F a, F b) const override { return a - b; }
    F Multiply(F a, F b) const override { return a * b; }
    F Divide(F a, F b) const override { return a / b; }
    // Below the smallest subnormal means exactly zero: infinities (difference NaN) are never equal.
    bool Equals(F a, F b) const override { return std::abs(a - b) < std::numeric_limits<F>::denorm_min(); }
    int CompareTo(F a, F b) const override {
        if (a < b) return -1;
        if (a > b) return 1;
        if (a == b) return 0;
        const bool aNaN = std::isnan(a);
        const bool bNaN = std::isnan(b);
        if (aNaN && bNaN) return 0;
        return aNaN ? -1 : 1;
    }
};

class FloatOperatorBundle final : public FloatingOperatorBundle<float> {};
class DoubleOperatorBundle final : public FloatingOperatorBundle<double> {};

// The table for T, chosen once on first use.
template <class T>
class TypedOperator {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, double>,
                  "no operator bundle exists for this number type (only int, float and double have one)");

public:
    static const IOperatorBundle<T>& OperatorBundle() {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            static const IntOperatorBundle bundle;
            return bundle;
        } else if constexpr (std::is_same_v<T, double>) {
            static const DoubleOperatorBundle bundle;
            return bundle;
        } else {
            static const FloatOperatorBundle bundle;
            return bundle;
        }
    }
};

// The entry point of generic number code: Operator::Add<T>(a, b) and so on.
struct Operator {
    template <class T>
    static T Zero() {
        return TypedOperator<T>::OperatorBundle().Zero();
    }
    template <class T>
    static T One() {
        return TypedOperator<T>::OperatorBundle().One();
    }
    template <class T>
    static T Add(T a, T b) {
        return TypedOperator<T>::OperatorBundle().Add(a, b);
    }
    template <class T>
    static T Subtract(T a, T b) {
        return TypedOperator<T>::OperatorBundle().Subtract(a, b);
    }
    template <class T>
    static T Multiply(T a, T b) {
        return TypedOperator<T>::OperatorBundle().Multiply(a, b);
    }
    template <class T>
    static T Divide(T a, T b) {
        return TypedOperator<T>::OperatorBundle().Divide(a, b);
    }
    template <class T>
    static bool Equals(T a, T b) {
        return TypedOperator<T>::OperatorBundle().Equals(a, b);
    }
    template <class T>
    static int CompareTo(T a, T b) {
        return TypedOperator<T>::OperatorBundle().CompareTo(a, b);
    }
};

} // namespace quarnis
