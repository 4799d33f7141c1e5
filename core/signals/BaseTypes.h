#pragma once
// Ready-made observables of booleans and numbers. The number forms change their left operand in
// place: each operator reads Value, computes with its second operand, assigns the result through the
// assignment with notification and returns that same object. Integers wrap around in two's
// complement and divide truncating toward zero; an integer division by zero throws std::domain_error
// and changes nothing. Floats follow IEEE 754.

#include "core/signals/Observable.h"
#include "core/signals/ObservableProperty.h"

#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace quarnis::Vanto::DataStructures::Observables::BaseTypes {

namespace detail {

template <class N>
struct Arithmetic {
    using U = std::make_unsigned_t<std::conditional_t<std::is_integral_v<N>, N, int>>;
    static N Add(N a, N b) {
        if constexpr (std::is_integral_v<N>)
            return static_cast<N>(static_cast<U>(a) + static_cast<U>(b));
        else
            return a + b;
    }
    static N Subtract(N a, N b) {
        if constexpr (std::is_integral_v<N>)
            return static_cast<N>(static_cast<U>(a) - static_cast<U>(b));
        else
            return a - b;
    }
    static N Multiply(N a, N b) {
        if constexpr (std::is_integral_v<N>)
            return static_cast<N>(static_cast<U>(a) * static_cast<U>(b));
        else
            return a * b;
    }
    static N Divide(N a, N b) {
        if constexpr (std::is_integral_v<N>) {
            if (b == 0) throw std::domain_error("Attempted to divide by zero.");
            if (b == -1) return Subtract(0, a); // the one overflowing quotient wraps
            return a / b;
        } else {
            return a / b;
        }
    }
};

// The operators of a number observable Self holding an N.
template <class Self, class N>
class NumberOperators {
    using A = Arithmetic<N>;
    // An integer observable takes integer operands only: a float operand would be truncated (0.5 to 0)
    // or, beyond the int range or NaN, converted with undefined behaviour. `oint * 0.5` is then the
    // plain product of the value and leaves the observable alone.
    template <class V>
    static constexpr bool Operand = std::is_arithmetic_v<V> && (!std::is_integral_v<N> || std::is_integral_v<V>);

public:
    friend Self& operator++(Self& o) { return Assign(o, A::Add(o.Value(), N(1))); }
    friend Self& operator++(Self& o, int) { return Assign(o, A::Add(o.Value(), N(1))); }
    friend Self& operator--(Self& o) { return Assign(o, A::Subtract(o.Value(), N(1))); }
    friend Self& operator--(Self& o, int) { return Assign(o, A::Subtract(o.Value(), N(1))); }
    template <class V>
        requires Operand<V>
    friend Self& operator+(Self& o, V v) { return Assign(o, A::Add(o.Value(), static_cast<N>(v))); }
    template <class V>
        requires Operand<V>
    friend Self& operator-(Self& o, V v) { return Assign(o, A::Subtract(o.Value(), static_cast<N>(v))); }
    template <class V>
        requires Operand<V>
    friend Self& operator*(Self& o, V v) { return Assign(o, A::Multiply(o.Value(), static_cast<N>(v))); }
    template <class V>
        requires Operand<V>
    friend Self& operator/(Self& o, V v) { return Assign(o, A::Divide(o.Value(), static_cast<N>(v))); }

private:
    static Self& Assign(Self& o, N value) {
        o.SetValue(value);
        return o;
    }
};

} // namespace detail

class OBool : public Observable<bool> {
public:
    using Observable<bool>::Observable;
};

class OInt : public Observable<std::int32_t>, public detail::NumberOperators<OInt, std::int32_t> {
public:
    using Observable<std::int32_t>::Observable;
};

class OLong : public Observable<std::int64_t>, public detail::NumberOperators<OLong, std::int64_t> {
public:
    using Observable<std::int64_t>::Observable;
};

class OFloat : public Observable<float>, public detail::NumberOperators<OFloat, float> {
public:
    using Observable<float>::Observable;
};

class ODouble : public Observable<double>, public detail::NumberOperators<ODouble, double> {
public:
    using Observable<double>::Observable;
};

class OPBool : public ObservableProperty<bool> {
public:
    using ObservableProperty<bool>::ObservableProperty;
};

class OPInt : public ObservableProperty<std::int32_t>, public detail::NumberOperators<OPInt, std::int32_t> {
public:
    using ObservableProperty<std::int32_t>::ObservableProperty;
};

class OPLong : public ObservableProperty<std::int64_t>, public detail::NumberOperators<OPLong, std::int64_t> {
public:
    using ObservableProperty<std::int64_t>::ObservableProperty;
};

class OPFloat : public ObservableProperty<float>, public detail::NumberOperators<OPFloat, float> {
public:
    using ObservableProperty<float>::ObservableProperty;
};

class OPDouble : public ObservableProperty<double>, public detail::NumberOperators<OPDouble, double> {
public:
    using ObservableProperty<double>::ObservableProperty;
};

} // namespace quarnis::Vanto::DataStructures::Observables::BaseTypes
