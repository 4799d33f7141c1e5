#pragma once
// The play screen's menu entries: the daily-rewards entry is shown while there are rewards to claim;
// the others are placed by the designer.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace quarnis {

class PlayViewMenuDisplayController : public AViewBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("dailyRewards", dailyRewards);
        v("mailbox", mailbox);
        v("offlineEarnings", offlineEarnings);
        v("options", options);
    }

    engine::Ref<engine::SceneObject> dailyRewards;
    engine::Ref<engine::SceneObject> mailbox;
    engine::Ref<engine::SceneObject> offlineEarnings;
    engine::Ref<engine::SceneObject> options;

protected:
    void OnShow() override;
};

} // namespace quarnis
