#pragma once
// A test of the room's state that a level-state trigger asks on every damage signal. Two requirements
// are equal when their types are.

#include "runs/levels/LevelRequirementType.h"

#include <cstddef>
#include <string>

namespace quarnis {

class LevelMode;

class LevelStateRequirement {
public:
    virtual ~LevelStateRequirement() = default;

    virtual LevelRequirementType Type() const = 0;
    virtual bool CheckState() const = 0;

    bool operator==(const LevelStateRequirement& other) const { return Type() == other.Type(); }
    std::size_t HashCode() const { return static_cast<std::size_t>(Type()); }
    // The type's name.
    std::string ToString() const;

    template <class V>
    void Fields(V&) {}

protected:
    // The run service's current level mode; null without a run service or a mode.
    static const LevelMode* CurrentLevelMode();
    // Whether `value` lies in [min, max], both ends included.
    static bool InRange(float value, float min, float max) { return min <= value && value <= max; }
};

} // namespace quarnis
