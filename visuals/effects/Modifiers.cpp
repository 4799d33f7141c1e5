// The two modifiers' operations, and their registrations so that data can hold them.
#include "visuals/effects/Fixed64Modifier.h"
#include "visuals/effects/FloatModifier.h"

#include "base/json/JsonTypeRegistration.h"

#include <stdexcept>
#include <string>

namespace quarnis {

PLATFORM_REGISTER_JSON_TYPE(FloatModifier, "Vanto.Modifiers.FloatModifier", "Vanto");
PLATFORM_REGISTER_JSON_TYPE(Fixed64Modifier, "Vanto.Modifiers.Fixed64Modifier", "Vanto");

namespace {
// Being noreturn, it lets both ApplyModification methods end without a return value after their
// switch.
[[noreturn]] void Unknown(int modification) {
    throw std::out_of_range("Modification: " + std::to_string(modification) + " is not an operation to apply");
}
} // namespace

// The modifier's Value is the right-hand operand where order matters: for a current value of 10
// and Value 4, Subtraction gives 6 and Division 2.5. The switch has no default, so a number
// outside the enum falls through to Unknown just as None does.
float FloatModifier::ApplyModification(float currentValue) const {
    switch (Modification) {
    case ModificationType::Addition: return Value + currentValue;
    case ModificationType::Subtraction: return currentValue - Value;
    case ModificationType::Multiplication: return Value * currentValue;
    case ModificationType::Division: return currentValue / Value;
    case ModificationType::None: break;
    }
    Unknown(static_cast<int>(Modification));
}

// Nothing is checked here: the stop at the limits and the error on a zero divisor come from the
// operators of Fixed64.
Fixed64Modifier::Fixed64 Fixed64Modifier::ApplyModification(Fixed64 currentValue) const {
    switch (Modification) {
    case ModificationType::Addition: return currentValue + Value;
    case ModificationType::Subtraction: return currentValue - Value;
    case ModificationType::Multiplication: return currentValue * Value;
    case ModificationType::Division: return currentValue / Value;
    case ModificationType::None: break;
    }
    Unknown(static_cast<int>(Modification));
}

} // namespace quarnis
