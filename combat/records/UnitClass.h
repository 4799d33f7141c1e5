#pragma once
// What a unit is made of, which picks the sound of a hit on it.

#include <cstdint>
#include <string_view>

namespace quarnis {

enum class UnitClass : std::int32_t { Humanoid = 0, Animal = 1, AnorganicSoft = 2, AnorganicHard = 3 };

// The class's own name ("Humanoid", ...); "" for a value outside the enumeration.
constexpr std::string_view UnitClassName(UnitClass unitClass) {
    switch (unitClass) {
    case UnitClass::Humanoid: return "Humanoid";
    case UnitClass::Animal: return "Animal";
    case UnitClass::AnorganicSoft: return "AnorganicSoft";
    case UnitClass::AnorganicHard: return "AnorganicHard";
    }
    return "";
}

} // namespace quarnis
