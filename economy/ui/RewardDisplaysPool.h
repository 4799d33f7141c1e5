#pragma once
// The service that keeps hidden reward displays for reuse, one stack per preset (by pool id). It fills
// the stacks of its listed presets at its first frame. A hidden display is inactive and lies under the
// pool's own transform.

#include "core/services/AServiceManager.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quarnis {

class ABaseRewardDefinitionDisplay;
class ABaseRewardInstanceDisplay;
class ARewardDisplayPreset;
class RewardDefinitionDisplayPreset;
class RewardInstanceDisplayPreset;

class RewardDisplaysPool : public AServiceManager<RewardDisplaysPool> {
public:
    std::vector<std::shared_ptr<ARewardDisplayPreset>> RewardDisplayPresets;

    // A pooled preset's last released display, activated and put under the parent when one is given;
    // a new display of the preset otherwise, or when its stack is empty.
    ABaseRewardDefinitionDisplay* GetDisplay(RewardDefinitionDisplayPreset& preset, engine::Transform* parent,
                                             bool worldPositionStays);
    ABaseRewardInstanceDisplay* GetDisplay(RewardInstanceDisplayPreset& preset, engine::Transform* parent,
                                           bool worldPositionStays);
    // Back onto its preset's stack; without a preset, or with a full stack, the display component is
    // destroyed and its object stays where it is.
    void ReleaseDisplay(ABaseRewardDefinitionDisplay& display);
    void ReleaseDisplay(ABaseRewardInstanceDisplay& display);

    // The hidden displays kept for a pool id.
    std::size_t PooledCount(int poolID) const;

    template <class V>
    void Fields(V& v) {
        AServiceManager<RewardDisplaysPool>::Fields(v);
        v("RewardDisplayPresets", RewardDisplayPresets);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    using Stack = std::vector<engine::Ref<engine::SceneObject>>;

    // False when the stack is full; an object already on it stays there once.
    bool Release(const ARewardDisplayPreset& preset, engine::SceneObject& object);
    // The top live object of the preset's stack, or null.
    engine::SceneObject* Take(const ARewardDisplayPreset& preset);

    engine::Ref<engine::Transform> _cachedTransform;
    std::unordered_map<int, Stack> _pools;
};

} // namespace quarnis
