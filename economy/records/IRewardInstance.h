#pragma once
// A rolled reward, ready to be claimed: a leaf or a tree of rewards, with a claimed flag.

#include <memory>

namespace quarnis {

class IRewardInstance {
public:
    virtual ~IRewardInstance() = default;
    virtual bool IsClaimed() const = 0;
    virtual void SetIsClaimed(bool value) = 0;
    virtual std::shared_ptr<IRewardInstance> GetCopy(bool deepCopy) const = 0;

    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
