// The boolean requirement's check and the requirement bases' registrations.
#include "visuals/effects/ABoolRequirement.h"
#include "visuals/effects/ADoubleRequirement.h"
#include "visuals/effects/AFloatRequirement.h"
#include "visuals/effects/AIntRequirement.h"

#include "base/runtime/TypeCatalogue.h"

#include <stdexcept>
#include <string>

namespace quarnis {

// The chain runs from IRequirement through ARequirement to the four typed bases; all six are
// abstract, so a concrete requirement needs its own registration.
PLATFORM_REGISTER_TYPE(IRequirement, "Vanto.Requirements.IRequirement", "Vanto").Abstract();
PLATFORM_REGISTER_TYPE(ARequirement, "Vanto.Requirements.ARequirement", "Vanto", IRequirement).Abstract();
PLATFORM_REGISTER_TYPE(ABoolRequirement, "Vanto.Requirements.ABoolRequirement", "Vanto", ARequirement).Abstract();
PLATFORM_REGISTER_TYPE(AIntRequirement, "Vanto.Requirements.AIntRequirement", "Vanto", ARequirement).Abstract();
PLATFORM_REGISTER_TYPE(AFloatRequirement, "Vanto.Requirements.AFloatRequirement", "Vanto", ARequirement).Abstract();
PLATFORM_REGISTER_TYPE(ADoubleRequirement, "Vanto.Requirements.ADoubleRequirement", "Vanto", ARequirement).Abstract();

// Unlocking is a latch: once set, neither the source nor the rule is looked at again, so a source
// that changes back does not lock it. The argument is ignored.
bool ABoolRequirement::CheckUnlocked(bool) {
    if (Unlocked()) return true;
    switch (ActivationRule) {
    case BoolActivationRule::IsTrue:
        if (SourceValue()) SetUnlocked();
        return Unlocked();
    case BoolActivationRule::IsFalse:
        if (!SourceValue()) SetUnlocked();
        return Unlocked();
    }
    // Reached when the stored number matches neither rule and the requirement is still locked; an
    // unlocked one has already returned true.
    throw std::out_of_range("ActivationRule: " + std::to_string(static_cast<int>(ActivationRule)) +
                            " is not a boolean rule");
}

} // namespace quarnis
