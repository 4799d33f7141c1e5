#pragma once
// A queue task that opens one popup window and is done one frame after that window starts closing.
// While the done signal runs (the queue opens the next popup then), the closing window's object sits on
// the layer the blurred backdrop leaves out, so the next popup's backdrop does not blur it.

#include "view/game/AQueueableTask.h"

#include "view/windows/WindowDetail.h"

namespace quarnis {

class AWindowPopupTask : public AQueueableTask {
public:
    using AQueueableTask::AQueueableTask;

    // Done at once when no window was opened.
    void Execute() override;
    virtual void OnWindowClosing(const WindowDetail::Ptr& record, const WindowDetail::ReturnDataPtr& returnData);

protected:
    virtual bool TryOpenWindow() = 0;
    // Hooks OnWindowClosing to the record's closing; false without a record. A task owned by a queue is
    // followed by a weak reference: one dropped before its window closes is not called.
    bool FollowClosing(const WindowDetail::Ptr& record);
};

} // namespace quarnis
