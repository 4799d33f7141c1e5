#pragma once
// The per-material value of the offline earnings by talent level: the cap each material reaches after
// the full earning time, and the base of how far one material may run ahead of the others.

namespace quarnis {

struct OfflineEarningsRandomSetup {
    int baseValue = 0;
    int increment = 0;

    int GetMaterialValue(int level) const { return level <= 0 ? 0 : baseValue + (level - 1) * increment; }

    template <class V>
    void Fields(V& v) {
        v("baseValue", baseValue);
        v("increment", increment);
    }
};

} // namespace quarnis
