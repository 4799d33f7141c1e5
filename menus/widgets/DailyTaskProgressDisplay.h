#pragma once
// A daily task's difficulty and its starts of the period on the events screen: the stars show the
// task's difficulty, and the bar holds one marker per allowed start, filled up to the starts used, so
// that each start made lights its marker. The stars are set when shown; the bar a frame after, and
// again when the task's count changes while shown.

#include "menus/widgets/DifficultyDisplay.h"
#include "menus/widgets/RewardsFillTween.h"

#include "meta/dailytasks/DailyTaskDefinition.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <optional>

namespace quarnis {

class DailyTaskProgressDisplay : public AViewBehaviour {
public:
    std::shared_ptr<DailyTaskDefinition> taskDefinition;
    engine::Ref<DifficultyDisplay> difficultyDisplay;
    engine::Ref<RewardsFillTween> startsBar;

    // The part of the bar the starts used fill: 0 without a task or starts, at most 1.
    static float StartsFill(const DailyTaskDefinition* task);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("taskDefinition", taskDefinition);
        v("difficultyDisplay", difficultyDisplay);
        v("startsBar", startsBar);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;

private:
    engine::Routine RefreshNextFrame();
    void Refresh();
    void OnStateChanged();

    std::shared_ptr<DailyTaskDefinition> _listenedTask;
    // The markers are built again only when the number of allowed starts changes or fewer starts are
    // used than the bar showed.
    int _markerCount = -1;
    int _shownStarts = 0;
    std::optional<engine::RoutineHandle> _pending;
};

} // namespace quarnis
