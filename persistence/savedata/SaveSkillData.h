#pragma once
// The saved form of one run skill: the skill's save id and its level. The skill service turns it into
// its skill and back.

#include <string>

namespace quarnis {

struct SaveSkillData {
    struct SkillData {
        int level = 0;

        friend bool operator==(const SkillData&, const SkillData&) = default;
        template <class V>
        void JsonMembers(V& v) {
            v("level", level);
        }
    };

    std::string Skill;
    SkillData Data;

    SaveSkillData() = default;
    SaveSkillData(std::string skill, int level) : Skill(std::move(skill)), Data{level} {}

    friend bool operator==(const SaveSkillData&, const SaveSkillData&) = default;
    template <class V>
    void JsonMembers(V& v) {
        v("Skill", Skill);
        v("Data", Data);
    }
};

} // namespace quarnis
