#pragma once
// A weapon that casts spell objects of one template.

#include "combat/records/WeaponRecord.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class SpellWeapon : public WeaponRecord {
public:
    // May be empty.
    engine::Ref<engine::SceneObject> spellTemplate;
    // Spell objects to make ready per unit that carries the weapon.
    int preparedSpells = 10;

    template <class V>
    void Fields(V& v) {
        WeaponRecord::Fields(v);
        v("spellTemplate", spellTemplate);
        v("preparedSpells", preparedSpells);
    }
};

} // namespace quarnis
