#pragma once
// The stat service. Loading computes every stat from its base value; when the game has loaded, and
// whenever a run, the equipment, the talents or the skills change, the full refresh clears every stat
// and asks the owners of modifiers (AttributeRefreshRequested) to apply theirs again, so each stat
// holds exactly the modifiers of the owners still active.

#include "combat/units/ADynamicAttribute.h"
#include "combat/units/DynamicAttributesList.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class DynamicAttributesManager : public ALoadableServiceManager<DynamicAttributesManager> {
public:
    std::shared_ptr<DynamicAttributesList> dynamicAttributesList;
    base::signals::Signal<> AttributeRefreshRequested;

    // The list's stats; empty without a list.
    const std::vector<std::shared_ptr<ADynamicAttribute>>& AllDynamicAttributes() const;
    // Clears every stat in list order, then dispatches AttributeRefreshRequested once.
    void RequestAllAttributesRefresh();
    // "name=value" for each float and bool stat, in list order; integer and event stats give none.
    std::vector<std::string> GetAttributeStatistics() const;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager::Fields(v);
        v("dynamicAttributesList", dynamicAttributesList);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    base::signals::Signal<>::Callback RefreshOnGameLoaded() {
        return base::signals::Signal<>::Callback::Bind(this, &DynamicAttributesManager::RequestAllAttributesRefresh);
    }
};

} // namespace quarnis
