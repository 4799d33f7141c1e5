#pragma once
// A skill's state in the current run: its level, 0 when the run does not have it.

namespace quarnis {

struct SkillData {
    int level = 0;

    template <class V>
    void Fields(V& v) {
        v("level", level);
    }

    friend bool operator==(const SkillData&, const SkillData&) = default;
};

} // namespace quarnis
