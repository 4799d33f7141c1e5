#pragma once
// The claim flags of one battle-pass tier, as the battle-pass save (and the older app save) keep them.

namespace quarnis {

class BattlePassTierData {
public:
    bool FreeRewardClaimed = false;
    bool PassRewardClaimed = false;

    bool operator==(const BattlePassTierData&) const = default;

    template <class V>
    void JsonMembers(V& v) {
        v("FreeRewardClaimed", FreeRewardClaimed);
        v("PassRewardClaimed", PassRewardClaimed);
    }
};

} // namespace quarnis
