#pragma once
// The base of unlock requirements: a flag that latches. Once a check has found the condition met, the
// requirement stays unlocked, its ratio 1, whatever its source does after.

#include "visuals/effects/IRequirement.h"

#include <string>

namespace quarnis {

class ARequirement : public IRequirement {
public:
    bool Unlocked() const override { return _unlocked; }

    virtual std::string GetActivationDisplayValue() const = 0;
    virtual std::string GetCurrentDisplayValue() const = 0;

    template <class V>
    void Fields(V& v) {
        v("_unlocked", _unlocked);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }

protected:
    ARequirement() = default;
    ARequirement(const ARequirement&) = default;
    ARequirement& operator=(const ARequirement&) = default;

    void SetUnlocked() { _unlocked = true; }
    void ClearUnlocked() { _unlocked = false; }

private:
    bool _unlocked = false;
};

} // namespace quarnis
