#pragma once
// The play view's popup that offers an interrupted run: it opens the resume window while the run data
// holds a save point. Either answer erases the save point; resuming starts the saved run and stops the
// queue for this showing of the play view.

#include "view/game/AWindowPopupTask.h"

namespace quarnis {

class ResumeProgressPopup : public AWindowPopupTask {
public:
    using AWindowPopupTask::AWindowPopupTask;

    bool TryOpenWindow() override;
    void OnWindowClosing(const WindowDetail::Ptr& record, const WindowDetail::ReturnDataPtr& returnData) override;

    template <class V>
    void Fields(V& v) {
        AWindowPopupTask::Fields(v);
    }
};

} // namespace quarnis
