#pragma once
// One entry of the units a unit may spawn: a unit template and how many.

#include "engine/core/Ref.h"

namespace quarnis {

class UnitRecord;

struct UnitCountPair {
    engine::Ref<quarnis::UnitRecord> Unit;
    int Count = 0;

    template <class V>
    void Fields(V& v) {
        v("Unit", Unit);
        v("Count", Count);
    }
};

} // namespace quarnis
