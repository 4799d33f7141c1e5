/*
 * Finds a weapon's damage by name, lowering both sides with invariant culture rules so that the
 * player's language cannot change a match.
 */
#include "combat/units/UnitData.h"

#include "base/runtime/CultureInfo.h"

#include <algorithm>
#include <string>

namespace quarnis {

namespace {

// Also true for empty text, as all_of holds on an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

} // namespace

float UnitData::GetWeaponDamage(std::string_view id) const {
    const base::runtime::CultureInfo& invariant = base::runtime::CultureInfo::Invariant();
    const std::string name = invariant.ToLower(id);
    if (IsBlank(name)) return defaultWeaponDamage;
    // With entries Bow 5 and bow 9, the name BOW gives 5.
    for (const WeaponSetup& setup : weaponsSetup)
        if (invariant.ToLower(setup.Weapon) == name) return setup.Damage;
    return defaultWeaponDamage;
}

} // namespace quarnis
