/*
 * Reorders the task displays among their siblings so that the current task leads. Start subscribes
 * to the rotation's signal and sorts once, and each later change of task sorts again from the
 * displays' places at that moment.
 */
#include "meta/dailytasks/DailyTasksTabController.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyTasksTabController, "Quarnis.DailyTasksTabController", "Quarnis", AViewBehaviour);

namespace {
using Changed = base::signals::Signal<const DailyTasksManager::TaskPtr&>::Callback;
} // namespace

void DailyTasksTabController::Start() {
    AViewBehaviour::Start();
    _dailyTasksManager = Service<DailyTasksManager>();
    if (_dailyTasksManager != nullptr)
        _dailyTasksManager->CurrentTaskChanged.AddListener(
            Changed::Bind(this, &DailyTasksTabController::OnCurrentTaskChanged));
    SortDisplays();
}

void DailyTasksTabController::OnDestroy() {
    // The kept pointer is plain, so it is used only while the service registry still returns the
    // same manager; otherwise the manager may already be gone.
    if (_dailyTasksManager != nullptr && Service<DailyTasksManager>() == _dailyTasksManager)
        _dailyTasksManager->CurrentTaskChanged.RemoveListener(
            Changed::Bind(this, &DailyTasksTabController::OnCurrentTaskChanged));
    _dailyTasksManager = nullptr;
    AViewBehaviour::OnDestroy();
}

void DailyTasksTabController::OnCurrentTaskChanged(const DailyTasksManager::TaskPtr&) { SortDisplays(); }

void DailyTasksTabController::SortDisplays() {
    std::vector<DailyTaskDisplay*> ordered;
    for (const engine::Ref<DailyTaskDisplay>& display : displays)
        if (DailyTaskDisplay* live = display.Get()) ordered.push_back(live);
    std::vector<int> places;
    places.reserve(ordered.size());
    for (DailyTaskDisplay* display : ordered) places.push_back(display->GetTransform()->GetSiblingIndex());
    // List order need not match sibling order, so the places are sorted on their own. Displays A,
    // B, C at 4, 2, 3 give 2, 3, 4; with B current, B takes 2, A takes 3 and C takes 4.
    std::sort(places.begin(), places.end());
    const DailyTasksManager::TaskPtr current = _dailyTasksManager ? _dailyTasksManager->CurrentTask() : nullptr;
    // Only "current before other" counts as a difference, and the stable sort leaves the rest in
    // list order. With no current task all compare equal and the list order stands.
    std::stable_sort(ordered.begin(), ordered.end(), [&current](DailyTaskDisplay* a, DailyTaskDisplay* b) {
        const bool aOther = !current || a->TaskDefinition() != current;
        const bool bOther = !current || b->TaskDefinition() != current;
        return !aOther && bOther;
    });
    // From the last to the first, so that each move leaves the places still to fill where they were.
    for (std::size_t i = ordered.size(); i-- > 0;) ordered[i]->GetTransform()->SetSiblingIndex(places[i]);
}

} // namespace quarnis
