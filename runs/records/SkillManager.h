#pragma once
// The skills service; here, the run's current skills in their saved form, which the run snapshot
// stores at the end of a level and gives back when a saved run resumes. The skills themselves come
// with the runs.

#include "persistence/savedata/SaveSkillData.h"

#include "core/services/AService.h"

#include <vector>

namespace quarnis {

class SkillManager : public AService<SkillManager> {
public:
    // A new list, one entry per active skill, in order.
    std::vector<SaveSkillData> GetSkillsData() const { return _skills; }
    void LoadSkills(const std::vector<SaveSkillData>& saved) { _skills = saved; }

    template <class V>
    void Fields(V&) {}

private:
    std::vector<SaveSkillData> _skills;
};

} // namespace quarnis
