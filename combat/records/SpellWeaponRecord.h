#pragma once
// What the run's pool preparation and the sound data read of a weapon that casts spell objects of one
// template. Not a component of its own: the combat spell weapon carries it beside its weapon base, and
// readers find it on a weapon with a cast.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class SpellWeaponRecord {
public:
    virtual ~SpellWeaponRecord() = default;

    int PreparedSpells() const { return preparedSpells; }

    // May be empty.
    engine::Ref<engine::SceneObject> spellTemplate;
    // Spell objects to make ready per unit that carries the weapon.
    int preparedSpells = 10;

    template <class V>
    void Fields(V& v) {
        v("spellTemplate", spellTemplate);
        v("preparedSpells", preparedSpells);
    }

protected:
    SpellWeaponRecord() = default;
    SpellWeaponRecord(const SpellWeaponRecord&) = default;
    SpellWeaponRecord& operator=(const SpellWeaponRecord&) = default;
};

} // namespace quarnis
