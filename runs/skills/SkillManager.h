#pragma once
// The skill service: which skills a run may be offered (the base ones and those of every unlocked normal
// world), which the run has, in the order of their first addition, and their saved form. Every full stat
// refresh has just removed all modifiers: the service applies the run's skills again right after.

#include "runs/skills/SkillDefinition.h"

#include "persistence/savedata/SaveSkillData.h"
#include "persistence/startup/ALoadableServiceManager.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class IGameLevelManager;

class SkillManager : public ALoadableServiceManager<SkillManager> {
public:
    using SkillList = std::vector<std::shared_ptr<SkillDefinition>>;

    // Designer data: available in every run.
    SkillList baseUnlockedSkills;
    SkillList AvailableSkills;
    SkillList ActiveSkills;

    bool IsSkillAvailable(const SkillDefinition* skill) const;
    bool HasSkill(const SkillDefinition* skill) const;
    // Available, and below its maximum level or without one; false for no skill.
    bool CanAddSkill(const SkillDefinition* skill) const;
    // One level more, applied, and the skill joins the run's list if new; with the notification, the
    // level-up sound and the skill's description as a pop-up. False, changing and showing nothing, at
    // the maximum level or for no skill. Availability is the caller's test.
    bool AddSkill(const std::shared_ptr<SkillDefinition>& skill, bool showNotification);
    // Every skill of the game back to level 0, the run's list emptied, then one full stat refresh.
    void ClearAll();
    void RefreshAllSkillAttributes();
    // One record per active skill, in order.
    std::vector<SaveSkillData> GetSkillsData() const;
    // ClearAll, then each record's skill joins the list at its level. A record whose id names no skill
    // of the game is skipped with a warning.
    void LoadSkills(const std::vector<SaveSkillData>& saved);
    void RefreshAvailableSkills();

    // The skill of the game with this save id; none when the id names none.
    static std::shared_ptr<SkillDefinition> FindSkill(const std::string& saveID);

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager::Fields(v);
        v("baseUnlockedSkills", baseUnlockedSkills);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    base::signals::Signal<>::Callback RefreshAvailable() {
        return base::signals::Signal<>::Callback::Bind(this, &SkillManager::RefreshAvailableSkills);
    }
    base::signals::Signal<>::Callback RefreshAttributes() {
        return base::signals::Signal<>::Callback::Bind(this, &SkillManager::RefreshAllSkillAttributes);
    }
    void ListenToRunService(IGameLevelManager* runService);

    IGameLevelManager* _runService = nullptr;
    // Cleared when the service goes, so that a run service registering later finds no listener.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _listensToWorlds = false;
    bool _listensToStats = false;
};

} // namespace quarnis
