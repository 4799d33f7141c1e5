#pragma once
// The enemy kind a dispersion chose for one (group, unit type) pair of a room's random spawners. Two
// specs are the same pair when their types and group names are equal; the unit takes no part.

#include "combat/units/Unit.h"
#include "combat/units/UnitEnums.h"

#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace quarnis {

struct UnitSpecs {
    std::string group;
    UnitType type = UnitType::None;
    engine::Ref<Unit> unit;

    UnitSpecs() = default;
    UnitSpecs(std::string group_, UnitType type_, engine::Ref<Unit> unit_ = nullptr)
        : group(std::move(group_)), type(type_), unit(unit_) {}

    friend bool operator==(const UnitSpecs& a, const UnitSpecs& b) { return a.type == b.type && a.group == b.group; }
};

// The pair's equality and hash for sets and look-ups: the type alone when there is no group name, else
// type XOR (the name's hash × 397).
struct UnitSpecsComparer {
    bool operator()(const UnitSpecs& a, const UnitSpecs& b) const { return a == b; }
    std::size_t operator()(const UnitSpecs& specs) const {
        const auto type = static_cast<std::size_t>(specs.type);
        if (specs.group.empty()) return type;
        return type ^ (std::hash<std::string>{}(specs.group) * 397u);
    }
};

} // namespace quarnis
