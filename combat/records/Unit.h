#pragma once
// A unit's component: its kind, its numbers, its weapons and the units it may spawn.

#include "combat/records/Weapon.h"
#include "combat/units/UnitEnums.h"
#include "runs/records/UnitCountPair.h"

#include "core/data/OrderedDictionary.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <vector>

namespace quarnis {

class UnitData;

class Unit : public engine::ScriptBehaviour {
public:
    UnitType Type = UnitType::None;
    // The unit's numbers; none for a unit without data.
    std::shared_ptr<quarnis::UnitData> unitData;
    bool isBoss = false;
    // Designer-set; entries may be empty.
    std::vector<engine::Ref<Weapon>> weapons;
    std::vector<UnitCountPair> allPossibleChildren;

    // A new map from child unit template to count, in list order. A template listed twice adds its
    // counts (with a warning) rather than failing the room's set-up; an empty entry is skipped.
    OrderedDictionary<engine::Ref<Unit>, int> AllPossibleChildren() const {
        OrderedDictionary<engine::Ref<Unit>, int> children;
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
        v("Type", Type);
        v("unitData", unitData);
        v("isBoss", isBoss);
        v("weapons", weapons);
        v("allPossibleChildren", allPossibleChildren);
    }
};

} // namespace quarnis
