/*
 * Builds the entries of a unit's sound list, where the weapon constructor sets the name once and
 * leaves the template to UpdateWeapon, which can run again without touching Name or Sound.
 */
#include "combat/records/SoundData.h"

#include "combat/records/RangedWeaponRecord.h"
#include "combat/records/SpellWeaponRecord.h"
#include "combat/records/WeaponRecord.h"

#include <utility>

namespace quarnis {

SoundData::SoundData(const WeaponRecord* weapon) : Type(SoundType::Weapon) {
    if (weapon == nullptr) return;
    Name = weapon->GetSceneObject()->Name();
    UpdateWeapon(weapon);
}

SoundData::SoundData(SoundType type, std::string name, std::string sound)
    : Type(type), Name(std::move(name)), Sound(std::move(sound)) {}

SoundData::SoundData(UnitClass unitClass) : Type(SoundType::Hit), Name(UnitClassName(unitClass)) {}

void SoundData::UpdateWeapon(const WeaponRecord* weapon) {
    if (weapon == nullptr) return;
    // The ranged and spell records are not derived from WeaponRecord, so only a run-time cast
    // finds them. A weapon that is neither keeps the entry's earlier values.
    if (const auto* ranged = dynamic_cast<const RangedWeaponRecord*>(weapon)) {
        Projectile = ranged->baseProjectile;
        // Set even when the template is empty.
        HasProjOrSpell = true;
    } else if (const auto* spell = dynamic_cast<const SpellWeaponRecord*>(weapon)) {
        Projectile = spell->spellTemplate;
        HasProjOrSpell = true;
    }
}

} // namespace quarnis
