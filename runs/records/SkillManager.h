#pragma once
// The skills service; here, the run's current skills in their saved form, which the run snapshot
// stores at the end of a level and gives back when a saved run resumes, and the skills the run can give
// (by save id, with their maximum level) that skill rewards add. The skills themselves come with the
// runs.

#include "persistence/savedata/SaveSkillData.h"

#include "core/services/AService.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace quarnis {

class SkillManager : public AService<SkillManager> {
public:
    // A new list, one entry per active skill, in order.
    std::vector<SaveSkillData> GetSkillsData() const { return _skills; }
    void LoadSkills(const std::vector<SaveSkillData>& saved) { _skills = saved; }

    // Makes a skill one the run can give; a maximum level of 0 has no limit.
    void SetSkillAvailable(const std::string& skill, int maxLevel) { _available[skill] = maxLevel; }
    bool IsSkillAvailable(const std::string& skill) const { return _available.count(skill) != 0; }
    // 0 for a skill the run does not have.
    int GetSkillLevel(const std::string& skill) const {
        const auto it = Find(skill);
        return it != _skills.end() ? it->Data.level : 0;
    }
    // 0 (no limit) for a skill that is not available.
    int GetMaxLevel(const std::string& skill) const {
        const auto it = _available.find(skill);
        return it != _available.end() ? it->second : 0;
    }
    // One level more of an available skill below its maximum; false, changing nothing, otherwise.
    bool TryAddSkill(const std::string& skill) {
        if (!IsSkillAvailable(skill)) return false;
        const int maxLevel = GetMaxLevel(skill);
        const int level = GetSkillLevel(skill);
        if (maxLevel > 0 && level >= maxLevel) return false;
        const auto it = Find(skill);
        if (it != _skills.end()) {
            _skills[static_cast<std::size_t>(it - _skills.cbegin())].Data.level = level + 1;
        } else {
            _skills.emplace_back(skill, 1);
        }
        return true;
    }

    template <class V>
    void Fields(V&) {}

private:
    std::vector<SaveSkillData>::const_iterator Find(const std::string& skill) const {
        return std::find_if(_skills.begin(), _skills.end(),
                            [&skill](const SaveSkillData& s) { return s.Skill == skill; });
    }

    std::vector<SaveSkillData> _skills;
    std::map<std::string, int> _available;
};

} // namespace quarnis
