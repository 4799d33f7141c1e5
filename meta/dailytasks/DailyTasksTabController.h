#pragma once
// The events tab's daily tasks: their displays ordered with the current task's first and the others in
// their list order, on the tab's first frame and whenever the current task changes.

#include "meta/dailytasks/DailyTaskDisplay.h"
#include "meta/dailytasks/DailyTasksManager.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class DailyTasksTabController : public AViewBehaviour {
public:
    std::vector<engine::Ref<DailyTaskDisplay>> displays;

    // The displays keep the sibling places they hold between them, handed out in the new order.
    void SortDisplays();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("displays", displays);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCurrentTaskChanged(const DailyTasksManager::TaskPtr& task);

    DailyTasksManager* _dailyTasksManager = nullptr;
};

} // namespace quarnis
