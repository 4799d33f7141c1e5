#pragma once
// The effect of a talent on the player's stats at a level, as a modifier keyed by the talent.

#include <string>

namespace quarnis {

class ATalentAttribute {
public:
    virtual ~ATalentAttribute() = default;
    // talentId is the talent's save id.
    virtual void ApplyModifier(const std::string& talentId, int level) const = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
