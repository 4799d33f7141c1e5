#pragma once
// Integer division as the scrambled numbers define it: truncating, a zero divisor is an error rather
// than undefined behaviour, and the one overflowing case (smallest value over -1) wraps.

#include <limits>
#include <stdexcept>

namespace quarnis::Vanto::DataStructures::Protected {

struct IntegerDivision {
    template <class I>
    static I Quotient(I a, I b) {
        Check(b);
        if (b == -1) return a == std::numeric_limits<I>::min() ? a : static_cast<I>(-a);
        return static_cast<I>(a / b);
    }

    template <class I>
    static I Remainder(I a, I b) {
        Check(b);
        if (b == -1) return 0;
        return static_cast<I>(a % b);
    }

private:
    template <class I>
    static void Check(I b) {
        if (b == 0) throw std::domain_error("Attempted to divide by zero.");
    }
};

} // namespace quarnis::Vanto::DataStructures::Protected
