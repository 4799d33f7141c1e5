#pragma once
// The base of every reward instance: the claimed flag that claimers set once the reward is handed out.
// In JSON "clmd".

#include "economy/records/IRewardInstance.h"

namespace quarnis {

class ARewardInstance : public IRewardInstance {
public:
    bool IsClaimed() const override { return _isClaimed; }
    void SetIsClaimed(bool value) override { _isClaimed = value; }

    template <class V>
    void JsonMembers(V& v) {
        v("clmd", _isClaimed);
    }

protected:
    ARewardInstance() = default;

private:
    bool _isClaimed = false;
};

} // namespace quarnis
