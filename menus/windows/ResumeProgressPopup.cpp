/*
 * Offers the saved run through a window and acts on the answer. TryOpenWindow returns false
 * without opening anything when the save point, the window manager or the window itself is
 * missing; otherwise it hands the opened window to FollowClosing. OnWindowClosing then reads the
 * bool that the window was closed with.
 */
#include "menus/windows/ResumeProgressPopup.h"

#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(ResumeProgressPopup, "Quarnis.ResumeProgressPopup", "Quarnis", AWindowPopupTask);

bool ResumeProgressPopup::TryOpenWindow() {
    const RunDataManager* runData = Service<RunDataManager>();
    if (runData == nullptr || !runData->DoesExistSavePoint()) return false;
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !provider || !provider->ResumeProgress()) return false;
    return FollowClosing(windows->OpenWindowOnRoot(provider->ResumeProgress(), {}));
}

void ResumeProgressPopup::OnWindowClosing(const WindowDetail::Ptr& record,
                                          const WindowDetail::ReturnDataPtr& returnData) {
    // Either answer ends the offer: it is not made again on the next showing.
    if (RunDataManager* runData = Service<RunDataManager>()) runData->EraseSave();
    // Stays false when there is no return data or its result is not a bool, so such a closing
    // counts as declining.
    bool resume = false;
    if (returnData && returnData->TryCastResult(resume) && resume) {
        if (auto* levels = Service<GameLevelManager>()) levels->StartNormalRun(true);
        InterruptQueueSignal().Dispatch();
        // Skips the base handling, which runs only for a declined offer; resuming dispatches the
        // interrupt signal instead.
        return;
    }
    AWindowPopupTask::OnWindowClosing(record, returnData);
}

} // namespace quarnis
