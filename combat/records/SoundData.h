#pragma once
// One entry of a unit's sound list: which sound group plays for one of its weapons, its death or a hit
// on it. Weapon entries remember the projectile or spell the weapon fires, for the authoring of the
// list.

#include "combat/records/SoundType.h"
#include "combat/records/UnitClass.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace quarnis {

class WeaponRecord;

class SoundData {
public:
    // The sound name of an entry whose sound was not chosen.
    static constexpr const char* DefaultSoundName = "[None]";

    SoundType Type = SoundType::Weapon;
    // Weapon entries: the weapon object's name; hit entries: a unit class's name.
    std::string Name;
    // The weapon's projectile or spell template, for ranged and spell weapons.
    engine::Ref<engine::SceneObject> Projectile;
    std::string Sound = DefaultSoundName;
    bool HasProjOrSpell = false;

    SoundData() = default;
    // A weapon entry for that weapon (a null weapon gives an entry without a name).
    explicit SoundData(const WeaponRecord* weapon);
    SoundData(SoundType type, std::string name, std::string sound);
    // A hit entry for that class.
    explicit SoundData(UnitClass unitClass);

    // Takes the weapon's projectile or spell again; nothing for no weapon.
    void UpdateWeapon(const WeaponRecord* weapon);
    SoundType GetSoundType() const { return Type; }

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Name", Name);
        v("Projectile", Projectile);
        v("Sound", Sound);
        v("HasProjOrSpell", HasProjOrSpell);
    }
};

} // namespace quarnis
