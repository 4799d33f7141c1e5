#pragma once
// How a comparing condition relates its value (left) to its activation value (right).

#include <stdexcept>
#include <string>

namespace quarnis {

enum class ComparisonActivationRule {
    GreaterOrEqualsTo = 0,
    GreaterThan = 1,
    EqualsTo = 2,
    LessOrEqualsTo = 3,
    LessThan = 4
};

class ComparisonActivationRuleExtension {
public:
    // The value's own comparison: CompareTo when it has one, else its order.
    template <class T>
    static bool CompareValues(ComparisonActivationRule rule, const T& left, const T& right) {
        int c = 0;
        if constexpr (requires { left.CompareTo(right); }) {
            c = left.CompareTo(right);
        } else {
            c = left < right ? -1 : (right < left ? 1 : 0);
        }
        switch (rule) {
        case ComparisonActivationRule::GreaterOrEqualsTo: return c >= 0;
        case ComparisonActivationRule::GreaterThan: return c > 0;
        case ComparisonActivationRule::EqualsTo: return c == 0;
        case ComparisonActivationRule::LessOrEqualsTo: return c <= 0;
        case ComparisonActivationRule::LessThan: return c < 0;
        }
        throw std::out_of_range("rule: " + std::to_string(static_cast<int>(rule)) + " is not a comparison rule");
    }
};

} // namespace quarnis
