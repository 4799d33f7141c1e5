#pragma once
// Something whose timing can be started over, and whether it is running now.

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

class IResetTimers {
public:
    virtual ~IResetTimers() = default;
    virtual void ResetTimers() = 0;
    virtual bool isActiveAndEnabled() const = 0;
};

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
