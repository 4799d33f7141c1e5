/*
 * Turns the held stat into text by testing its concrete type at each call, so the text follows the
 * current value.
 */
#include "runs/skills/DynamicAbilityDescriptionArgument.h"

#include "combat/units/FloatDynamicAttribute.h"
#include "combat/units/IntDynamicAttribute.h"

#include "base/runtime/NumberFormat.h"

namespace quarnis {

std::string DynamicAbilityDescriptionArgument::Value() const {
    // Casting a null pointer gives null, so an unset value passes both tests.
    if (const auto* stat = dynamic_cast<const FloatDynamicAttribute*>(value.get()))
        return base::runtime::FormatComposite("{0}", stat->CurrentValue());
    if (const auto* stat = dynamic_cast<const IntDynamicAttribute*>(value.get()))
        return base::runtime::FormatComposite("{0}", stat->CurrentValue());
    return "";
}

} // namespace quarnis
