/*
 * Serves walks over the authored stat list: a first computation at load, the full refresh, and a
 * text dump. The loading routine refreshes each stat and then subscribes the full refresh to the
 * game-loaded signal; destruction removes that subscription. Null entries in the list are skipped
 * by each walk.
 */
#include "combat/units/DynamicAttributesManager.h"

#include "combat/units/BoolDynamicAttribute.h"
#include "combat/units/FloatDynamicAttribute.h"

#include "persistence/startup/Game.h"

#include "base/runtime/NumberFormat.h"
#include "engine/core/Log.h"

namespace quarnis {

const std::vector<std::shared_ptr<ADynamicAttribute>>& DynamicAttributesManager::AllDynamicAttributes() const {
    // The function returns a reference, so the empty result has to outlive the call.
    static const std::vector<std::shared_ptr<ADynamicAttribute>> none;
    return dynamicAttributesList ? dynamicAttributesList->Definitions() : none;
}

engine::Routine DynamicAttributesManager::ServiceLoadingRoutine() {
    if (!dynamicAttributesList)
        engine::Log::Error("[DynamicAttributesManager] " + GetSceneObject()->Name() + ": no stat list", this);
    for (const std::shared_ptr<ADynamicAttribute>& stat : AllDynamicAttributes()) {
        if (stat) stat->Refresh();
    }
    Game::GameLoaded().AddListener(RefreshOnGameLoaded());
    co_return;
}

void DynamicAttributesManager::OnDestroy() {
    Game::GameLoaded().RemoveListener(RefreshOnGameLoaded());
    ALoadableServiceManager::OnDestroy();
}

void DynamicAttributesManager::RequestAllAttributesRefresh() {
    // Clearing comes before the dispatch: listeners apply their modifiers during it, and a later
    // Clear would wipe them out.
    for (const std::shared_ptr<ADynamicAttribute>& stat : AllDynamicAttributes()) {
        if (stat) stat->Clear();
    }
    AttributeRefreshRequested.Dispatch();
}

std::vector<std::string> DynamicAttributesManager::GetAttributeStatistics() const {
    std::vector<std::string> lines;
    for (const std::shared_ptr<ADynamicAttribute>& stat : AllDynamicAttributes()) {
        // A null entry needs no check here, since dynamic_cast of a null pointer gives null and
        // both branches are passed over.
        if (const auto* number = dynamic_cast<const FloatDynamicAttribute*>(stat.get()))
            lines.push_back(base::runtime::FormatComposite("{0}={1}", stat->Name(), number->CurrentValue()));
        else if (const auto* flag = dynamic_cast<const BoolDynamicAttribute*>(stat.get()))
            lines.push_back(base::runtime::FormatComposite("{0}={1}", stat->Name(), flag->CurrentValue()));
    }
    return lines;
}

} // namespace quarnis
