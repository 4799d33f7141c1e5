#pragma once
// A one-line in-run pop-up: fades in, stays, fades out. It follows the game's speed with a floor of
// 1 %, so that it still ends while the run is paused.

#include "runs/ui/AInGameNotificationController.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis::Entities::InGameNotifications {

class SimplePopupController : public AInGameNotificationController {
public:
    static constexpr float MinTimeScale = 0.01f;

    float DisplayDuration = 3.0f;
    float FadeDuration = 0.5f;
    engine::Ref<engine::CanvasGroup> RootCanvasGroup;
    engine::Ref<engine::RichTextLabel> Text;

    void StartAnimation(ISequencer* sequencer) override;

    template <class V>
    void Fields(V& v) {
        v("DisplayDuration", DisplayDuration);
        v("FadeDuration", FadeDuration);
        v("RootCanvasGroup", RootCanvasGroup);
        v("Text", Text);
    }

protected:
    void Awake() override;
    std::shared_ptr<TweenSequenceAction> MakeAction(platform::tween::Tween sequence) override;
};

} // namespace quarnis::Entities::InGameNotifications
