#pragma once
// The profile bar of the after-level window: when it is created it shows the account's level and the
// share of the next level's experience; PerformUpdate hands out the rewards of the account levels not
// yet celebrated and animates the bar through each of them (full, the new level, empty), each reward
// flying from rewardRoot, then to the final share with an out-quad ease.

#include "runs/ui/LevelUpHelperItem.h"
#include "runs/ui/PlayerLevelDisplayController.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace quarnis {

class ProfileLevelUpDisplayController : public AViewBehaviour {
public:
    engine::Ref<PlayerLevelDisplayController> playerLevel;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::RectTransform> rewardRoot;
    // Seconds for a full bar.
    float fillTime = 0.6f;

    // Nothing without the profile service.
    void PerformUpdate();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("playerLevel", playerLevel);
        v("progressBar", progressBar);
        v("rewardRoot", rewardRoot);
        v("fillTime", fillTime);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine PlaySteps(std::vector<LevelUpHelperItem> steps);

    platform::tween::Tween _fillTween;
};

} // namespace quarnis
