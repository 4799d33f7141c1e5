#pragma once
// The record of one bought in-app product in the app save: how often it was claimed.

namespace quarnis {

class IAPInfo {
public:
    int claimCount = 1;

    void AddClaim() { ++claimCount; }
    bool WasClaimed() const { return claimCount > 0; }

    template <class V>
    void JsonMembers(V& v) {
        v("claimCount", claimCount);
    }
};

} // namespace quarnis
