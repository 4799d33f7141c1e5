#pragma once
// The floating spirit's window: shows the reward it offers and closes with true once the video was
// watched, which is what claims the reward.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"

namespace quarnis {

class RewardInstanceDisplayController;
class VideoButton;

class FloatingSpiritWindowController : public WindowControllerExtended {
public:
    engine::Ref<VideoButton> claimButton;
    engine::Ref<RewardInstanceDisplayController> rewardDisplay;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("claimButton", claimButton);
        v("rewardDisplay", rewardDisplay);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVideoWatched();

    bool _hooked = false;
};

} // namespace quarnis
