#pragma once
// Starts a popup queue when its view is shown: two frames later, if the view is still visible. A hide
// during an execution holds back the start of the next show, so the show after that starts it.

#include "view/game/TaskQueue.h"

#include "view/behaviours/AViewBehaviour.h"

#include <memory>

namespace quarnis {

class OnShowTaskQueueTrigger : public AViewBehaviour {
public:
    static constexpr int kStartDelayFrames = 2;

    const std::shared_ptr<TaskQueue>& Queue() const { return taskQueue; }
    void SetQueue(std::shared_ptr<TaskQueue> queue) { taskQueue = std::move(queue); }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("taskQueue", taskQueue);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    std::shared_ptr<TaskQueue> taskQueue;
    int _onShowSemaphore = 0;
};

} // namespace quarnis
