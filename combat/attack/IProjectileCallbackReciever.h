#pragma once
// A component on a projectile that hears when the projectile is reset for a flight and when its
// destruction begins.

namespace quarnis {

class IProjectileCallbackReciever {
public:
    virtual ~IProjectileCallbackReciever() = default;
    virtual void OnPrepareDestroy() = 0;
    virtual void SetDefaults() = 0;
};

} // namespace quarnis
