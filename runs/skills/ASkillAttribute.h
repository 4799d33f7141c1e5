#pragma once
// One stat modifier of a skill. Every kind writes under the skill's own key, so a skill replaces its
// own earlier value at each level and a full refresh can take it away with everybody else's.

#include <memory>
#include <string>

namespace quarnis {

class ADynamicAttribute;
class SkillDefinition;

class ASkillAttribute {
public:
    virtual ~ASkillAttribute() = default;

    // The stat this entry writes; none when it was not set.
    virtual std::shared_ptr<ADynamicAttribute> Attribute() const = 0;
    // Does nothing without a stat.
    virtual void ApplyModifier(const SkillDefinition& skill) = 0;

    // "Skill '" + the skill asset's object name + "'".
    static std::string ModifierId(const SkillDefinition& skill);
    // The level factor: one step fewer than the level, never below 0.
    static int LevelFactor(const SkillDefinition& skill);

    template <class V>
    void Fields(V&) {}

protected:
    ASkillAttribute() = default;
};

} // namespace quarnis
