#pragma once
// Something that becomes unlocked, with its progress towards it.

namespace quarnis {

class IUnlockable {
public:
    virtual ~IUnlockable() = default;
    virtual bool Unlocked() const = 0;
    // 0 to 1.
    virtual float GetUnlockedRatio() const = 0;
    virtual bool CheckUnlocked(bool deepCheck) = 0;
};

} // namespace quarnis
