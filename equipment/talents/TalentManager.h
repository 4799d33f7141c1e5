#pragma once
// The talent service, a loadable service found under its own type and as the ITalentService that the
// game's conditions and the UI hub ask. Here: whether the talents system is unlocked and the total of
// the talent levels; the talents themselves come with the talent system.

#include "persistence/conditions/ConditionServices.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "engine/routines/Routine.h"

#include <vector>

namespace quarnis {

class TalentManager : public ALoadableServiceManagerAs<TalentManager, ITalentService> {
public:
    bool SystemUnlocked() override { return _systemUnlocked; }
    // Set by the unlock check; it then asks the UI hub, when registered, to update its button locks.
    void SetSystemUnlocked(bool unlocked);

    // The sum of all talent levels.
    int TotalLevel() override;
    // The current level of each talent.
    std::vector<int>& TalentLevels() { return _talentLevels; }

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;

private:
    bool _systemUnlocked = false;
    std::vector<int> _talentLevels;
};

} // namespace quarnis
