#pragma once
// The plain data of a unit that the run's pool preparation and the skins read: its weapons and the
// units it may spawn. The combat unit (combat/units/Unit.h) derives from it, so that those earlier
// subsystems find every unit through this record without linking combat.

#include "combat/records/WeaponRecord.h"
#include "runs/records/UnitCountPair.h"

#include "core/data/OrderedDictionary.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

#include <vector>

namespace quarnis {

class UnitRecord : public engine::ScriptBehaviour {
public:
    // Designer-set; entries may be empty.
    std::vector<engine::Ref<WeaponRecord>> weapons;
    std::vector<UnitCountPair> allPossibleChildren;

    // A new map from child unit template to count, in list order. A template listed twice adds its
    // counts (with a warning) rather than failing the room's set-up; an empty entry is skipped.
    OrderedDictionary<engine::Ref<UnitRecord>, int> AllPossibleChildren() const {
        OrderedDictionary<engine::Ref<UnitRecord>, int> children;
        for (const UnitCountPair& pair : allPossibleChildren) {
            if (!pair.Unit) continue;
            if (children.ContainsKey(pair.Unit))
                engine::Log::Warning("[Unit] '" + GetSceneObject()->Name() + "' lists the child '" +
                                         pair.Unit->GetSceneObject()->Name() + "' more than once; the counts are added",
                                     this);
            children[pair.Unit] += pair.Count;
        }
        return children;
    }

    template <class V>
    void Fields(V& v) {
        v("weapons", weapons);
        v("allPossibleChildren", allPossibleChildren);
    }
};

} // namespace quarnis
