#pragma once
// The talent service, a loadable service found under its own type, as the ITalentService that the
// game's conditions and the UI hub ask and as the runs' ILeveledTalents. Here: whether the talents
// system is unlocked, the total of the talent levels and the talents found by their levels; buying,
// saving and the talents' effects come with the talent system.

#include "equipment/talents/TalentDefinition.h"

#include "runs/run/ILeveledTalents.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace quarnis {

class TalentManager : public ALoadableServiceManagerAs<TalentManager, ITalentService>, public ILeveledTalents {
public:
    using Talents = ILeveledTalents::Talents;

    // Every talent, in display and draw order.
    Talents allTalents;

    bool SystemUnlocked() override { return _systemUnlocked; }
    // Set by the unlock check; it then asks the UI hub, when registered, to update its button locks.
    void SetSystemUnlocked(bool unlocked);

    // The sum of all talent levels.
    int TotalLevel() override;
    // The current level of each talent.
    std::vector<int>& TalentLevels() { return _talentLevels; }
    // The talents of the list that pass the filter, in list order.
    Talents GetTalents(const std::function<bool(TalentDefinition&)>& filter) const;
    // Those whose current level is at least minLevel.
    Talents GetTalentsWithMinLevel(int minLevel) override;

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
        v("allTalents", allTalents);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;

private:
    bool _systemUnlocked = false;
    std::vector<int> _talentLevels;
};

} // namespace quarnis
