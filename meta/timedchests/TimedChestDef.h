#pragma once
// One entry of a timed chest drop table: a chest offer id and its percentage weight (below 1 never wins).

#include <string>

namespace quarnis {

struct TimedChestDef {
    std::string offerName;
    int chance = 0;

    template <class V>
    void Fields(V& v) {
        v("offerName", offerName);
        v("chance", chance);
    }
};

} // namespace quarnis
