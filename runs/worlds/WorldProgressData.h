#pragma once
// A world's saved progress; an absent record reads as all zero and false.

namespace quarnis {

struct WorldProgressData {
    int MaxRoomReached = 0;
    int MaxRoomRewardClaimed = 0;
    bool FinalBossKilled = false;
    bool Unlocked = false;

    bool operator==(const WorldProgressData&) const = default;

    template <class V>
    void JsonMembers(V& v) {
        v("MaxRoomReached", MaxRoomReached);
        v("MaxRoomRewardClaimed", MaxRoomRewardClaimed);
        v("FinalBossKilled", FinalBossKilled);
        v("Unlocked", Unlocked);
    }
};

} // namespace quarnis
