#pragma once
// A top-screen pop-up with a title, a description and an icon: the icon rises and pops, the
// background fades in while the pop-up widens, it stays, then the whole pop-up fades out (3.1 s with
// the defaults).

#include "runs/ui/AInGameNotificationController.h"
#include "runs/ui/InGameNotificationView.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace quarnis::Entities::InGameNotifications {

class NotificationPopupController : public AInGameNotificationController {
public:
    engine::Ref<engine::CanvasGroup> RootCanvasGroup;
    engine::Ref<engine::CanvasGroup> BkgCanvasGroup;
    engine::Ref<InGameNotificationView> _view;
    float BkgScaleAnimDuration = 0.6f;
    float DisplayDuration = 1.5f;
    float FadeDuration = 0.5f;

    InGameNotificationView* View() const { return _view.Get(); }
    void StartAnimation(ISequencer* sequencer) override;

    template <class V>
    void Fields(V& v) {
        v("RootCanvasGroup", RootCanvasGroup);
        v("BkgCanvasGroup", BkgCanvasGroup);
        v("_view", _view);
        v("BkgScaleAnimDuration", BkgScaleAnimDuration);
        v("DisplayDuration", DisplayDuration);
        v("FadeDuration", FadeDuration);
    }

protected:
    void Awake() override;
};

} // namespace quarnis::Entities::InGameNotifications
