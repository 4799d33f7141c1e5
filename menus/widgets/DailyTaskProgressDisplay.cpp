#include "menus/widgets/DailyTaskProgressDisplay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyTaskProgressDisplay, "Quarnis.DailyTaskProgressDisplay", "Quarnis", AViewBehaviour);

namespace {
using Changed = base::signals::Signal<>::Callback;
} // namespace

float DailyTaskProgressDisplay::StartsFill(const DailyTaskDefinition* task) {
    const int total = task != nullptr ? task->TotalAvailableStarts() : 0;
    if (total <= 0) return 0.0f;
    return static_cast<float>(std::clamp(task->CurrentStartCount(), 0, total)) / static_cast<float>(total);
}

void DailyTaskProgressDisplay::Awake() {
    AViewBehaviour::Awake();
    _listenedTask = taskDefinition;
    if (_listenedTask)
        _listenedTask->StateChanged().AddListener(Changed::Bind(this, &DailyTaskProgressDisplay::OnStateChanged));
}

void DailyTaskProgressDisplay::OnDestroy() {
    if (_listenedTask)
        _listenedTask->StateChanged().RemoveListener(Changed::Bind(this, &DailyTaskProgressDisplay::OnStateChanged));
    AViewBehaviour::OnDestroy();
}

void DailyTaskProgressDisplay::OnShow() {
    AViewBehaviour::OnShow();
    if (taskDefinition)
        if (DifficultyDisplay* stars = difficultyDisplay.Get()) stars->SetDifficulty(taskDefinition->difficulty);
    if (_pending) StopRoutine(*_pending);
    _pending = StartRoutine(RefreshNextFrame());
}

engine::Routine DailyTaskProgressDisplay::RefreshNextFrame() {
    // The markers are placed at world positions along the fill: a screen shown in the frame it loaded
    // is laid out only at that frame's end. A display hidden meanwhile waits for its next show.
    co_await engine::NextFrame{};
    _pending.reset();
    if (IsVisible()) Refresh();
}

void DailyTaskProgressDisplay::OnStateChanged() {
    if (IsVisible() && !_pending && taskDefinition && taskDefinition->CurrentStartCount() != _shownStarts) Refresh();
}

void DailyTaskProgressDisplay::Refresh() {
    const DailyTaskDefinition* task = taskDefinition.get();
    if (task == nullptr) return;
    RewardsFillTween* bar = startsBar.Get();
    if (bar == nullptr) return;
    const int total = task->TotalAvailableStarts();
    const int starts = task->CurrentStartCount();
    // Markers only light up: fewer starts than shown (a new period) need them unlit again.
    if (total != _markerCount || starts < _shownStarts) {
        // Marker i stands at the end of the i-th start's share of the bar.
        std::vector<RewardFillItem> items;
        items.reserve(static_cast<std::size_t>(std::max(total, 0)));
        for (int i = 0; i < total; ++i)
            items.push_back(RewardFillItem{static_cast<float>(i + 1) / static_cast<float>(total), nullptr});
        bar->InitializeRewards(std::move(items));
        _markerCount = total;
        // New markers are lit by a fill from the start.
        bar->SetProgressFillAmount(0.0f);
    }
    _shownStarts = starts;
    bar->UpdateFill(StartsFill(task));
}

} // namespace quarnis
