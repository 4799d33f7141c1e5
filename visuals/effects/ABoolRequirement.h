#pragma once
// Unlocked once the source is true (IsTrue) or false (IsFalse). Its progress is 0 or 1; its texts "1"
// and the source as "1" or "0".

#include "visuals/effects/ARequirement.h"
#include "visuals/effects/BoolActivationRule.h"

#include <string>

namespace quarnis {

class ABoolRequirement : public ARequirement {
public:
    BoolActivationRule ActivationRule = BoolActivationRule::IsTrue;

    // A rule outside the enumeration is std::out_of_range.
    bool CheckUnlocked(bool deepCheck) override;
    float GetUnlockedRatio() const override { return Unlocked() ? 1.0f : 0.0f; }
    std::string GetActivationDisplayValue() const override { return "1"; }
    std::string GetCurrentDisplayValue() const override { return SourceValue() ? "1" : "0"; }
    virtual bool SourceValue() const = 0;

    template <class V>
    void Fields(V& v) {
        ARequirement::Fields(v);
        v("ActivationRule", ActivationRule);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }

protected:
    ABoolRequirement() = default;
    explicit ABoolRequirement(BoolActivationRule rule) : ActivationRule(rule) { ClearUnlocked(); }
};

} // namespace quarnis
