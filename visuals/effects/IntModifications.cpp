// The integer modifications and expirations, registered under their JSON type names so that data can
// hold them and nothing else is made from those names.
#include "visuals/effects/IntModificationAdd.h"
#include "visuals/effects/IntModificationMultiply.h"
#include "visuals/effects/TurnsEffectExpiration.h"
#include "visuals/effects/UseCountEffectExpiration.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace quarnis {

namespace {
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;

// Turns a double into an int without leaving the int range, where the cast would be undefined.
// Not-a-number is tested first because it fails both comparisons and would reach the cast. In
// range, the fraction is dropped toward zero: 7.5 gives 7 and -7.5 gives -7.
int Saturated(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
} // namespace

PLATFORM_REGISTER_TYPE(AEffectExpiration, "Vanto.Effects.AEffectExpiration", "Vanto").Abstract();
// The attribute carries the short name that data uses for the type. Changing it would stop
// existing data from matching.
PLATFORM_REGISTER_JSON_TYPE(TurnsEffectExpiration, "Vanto.Effects.TurnsEffectExpiration", "Vanto", AEffectExpiration)
    .Attribute(kJsonTypeName, "EffExpirTurn");
PLATFORM_REGISTER_JSON_TYPE(UseCountEffectExpiration, "Vanto.Effects.UseCountEffectExpiration", "Vanto",
                            AEffectExpiration)
    .Attribute(kJsonTypeName, "EffExpirUse");
PLATFORM_REGISTER_TYPE(AIntModification, "Vanto.Effects.AIntModification", "Vanto").Abstract();
PLATFORM_REGISTER_JSON_TYPE(IntModificationAdd, "Vanto.Effects.IntModificationAdd", "Vanto", AIntModification)
    .Attribute(kJsonTypeName, "IntModAdd");
PLATFORM_REGISTER_JSON_TYPE(IntModificationMultiply, "Vanto.Effects.IntModificationMultiply", "Vanto", AIntModification)
    .Attribute(kJsonTypeName, "IntModMult");

// The sum is made in double, which holds any sum of two ints exactly, so it cannot overflow before
// the clamp: 2000000000 + 2000000000 gives 2147483647.
int IntModificationAdd::ApplyToValue(int toValue) const {
    return Saturated(static_cast<double>(toValue) + static_cast<double>(Value));
}

int IntModificationMultiply::ApplyToValue(int toValue) const {
    // The product in single precision, as the factor is.
    return Saturated(static_cast<double>(Value * static_cast<float>(toValue)));
}

// With Value 1.5 and base 5 the difference is 2.5, which Floor makes 2. For base -5 it is -2.5,
// which Floor makes -3, while ApplyToValue turns -5 into -7, a step of -2. Do not derive one
// result from the other.
int IntModificationMultiply::GetValueDiff(int baseValue) const {
    const float base = static_cast<float>(baseValue);
    return Vanto::Utils::Helpers::MathHelper::RoundToInt(Value * base - base, RoundingMode);
}

} // namespace quarnis
