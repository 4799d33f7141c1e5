/*
 * Hands out reward displays and takes them back, keeping the hidden ones in stacks keyed by pool
 * id. Start fills the stacks through Release, GetDisplay takes from them through Take, and
 * ReleaseDisplay returns to them through Release. Entries are references that do not keep an
 * object alive, so each path has to reckon with objects destroyed while they were hidden.
 */
#include "economy/ui/RewardDisplaysPool.h"

#include "economy/ui/ABaseRewardDefinitionDisplay.h"
#include "economy/ui/ABaseRewardInstanceDisplay.h"
#include "economy/ui/ARewardDisplayPreset.h"
#include "economy/ui/RewardDefinitionDisplayPreset.h"
#include "economy/ui/RewardInstanceDisplayPreset.h"

#include <algorithm>

namespace quarnis {

namespace {

// Shared by both GetDisplay overloads. makeNew is a pointer to the preset's own factory method,
// called when there is no pooled object to reuse.
template <class TDisplay, class TPreset, class TNew>
TDisplay* TakeOrMake(engine::SceneObject* pooled, TPreset& preset, engine::Transform* parent, bool worldPositionStays,
                     TNew makeNew) {
    TDisplay* display = pooled ? pooled->GetComponent<TDisplay>() : nullptr;
    if (display == nullptr) return (preset.*makeNew)(parent, worldPositionStays);
    pooled->SetActive(true);
    // Without a parent the reused object stays under the pool's transform, where Release put it.
    if (parent != nullptr) pooled->GetTransform()->SetParent(parent, worldPositionStays);
    return display;
}

} // namespace

void RewardDisplaysPool::Awake() {
    // Release moves hidden objects under this transform, so it has to be set before the first
    // release.
    _cachedTransform = GetTransform();
    AServiceManager<RewardDisplaysPool>::Awake();
}

void RewardDisplaysPool::Start() {
    for (const auto& preset : RewardDisplayPresets) {
        if (!preset || !preset->Pooled) continue;
        // Only as many as the stack can keep: a refused display would be left behind.
        const int room = preset->GetMaxPoolSize() - static_cast<int>(PooledCount(preset->GetPoolID()));
        // Presets that share a pool id share the room: with 6 displays already kept, a maximum of
        // 8 and InitInstances of 5, room is 2 and only 2 are made. A room of zero or less makes
        // the loop run no times.
        const int count = std::min(preset->InitInstances, room);
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* object = preset->InstantiateForPool();
            if (object == nullptr) break;
            Release(*preset, *object);
        }
    }
}

ABaseRewardDefinitionDisplay* RewardDisplaysPool::GetDisplay(RewardDefinitionDisplayPreset& preset,
                                                             engine::Transform* parent, bool worldPositionStays) {
    engine::SceneObject* pooled = preset.Pooled ? Take(preset) : nullptr;
    return TakeOrMake<ABaseRewardDefinitionDisplay>(pooled, preset, parent, worldPositionStays,
                                                    &RewardDefinitionDisplayPreset::GetNewRewardDefinitionDisplay);
}

ABaseRewardInstanceDisplay* RewardDisplaysPool::GetDisplay(RewardInstanceDisplayPreset& preset,
                                                           engine::Transform* parent, bool worldPositionStays) {
    engine::SceneObject* pooled = preset.Pooled ? Take(preset) : nullptr;
    // The fallback must be the method that makes a new display. GetRewardInstanceDisplay would
    // come straight back to this pool for a pooled preset.
    return TakeOrMake<ABaseRewardInstanceDisplay>(pooled, preset, parent, worldPositionStays,
                                                  &RewardInstanceDisplayPreset::GetNewRewardInstanceDisplay);
}

void RewardDisplaysPool::ReleaseDisplay(ABaseRewardDefinitionDisplay& display) {
    const auto& preset = display.DisplayPreset();
    if (!preset || !Release(*preset, *display.GetSceneObject())) engine::Object::Destroy(&display);
}

void RewardDisplaysPool::ReleaseDisplay(ABaseRewardInstanceDisplay& display) {
    const auto& preset = display.Preset();
    // Release is called only when the display has a preset; a missing preset and a refused release
    // end the same way.
    if (!preset || !Release(*preset, *display.GetSceneObject())) engine::Object::Destroy(&display);
}

std::size_t RewardDisplaysPool::PooledCount(int poolID) const {
    auto found = _pools.find(poolID);
    if (found == _pools.end()) return 0;
    // Counts live entries only, since dead ones remain in the stack until the next Release or Take
    // clears them.
    return static_cast<std::size_t>(
        std::count_if(found->second.begin(), found->second.end(), [](const auto& object) { return object.IsAlive(); }));
}

bool RewardDisplaysPool::Release(const ARewardDisplayPreset& preset, engine::SceneObject& object) {
    Stack& stack = _pools[preset.GetPoolID()];
    // Dead entries go first so that they take up no room: a stack of 3 with one dead entry and a
    // maximum of 3 accepts the object.
    std::erase_if(stack, [](const auto& kept) { return !kept.IsAlive(); });
    // Tested before the size, so that releasing a display twice on a full stack still returns
    // true. With false, ReleaseDisplay would destroy a display the stack still holds.
    if (std::find(stack.begin(), stack.end(), &object) != stack.end()) return true;
    if (static_cast<int>(stack.size()) >= preset.GetMaxPoolSize()) return false;
    stack.emplace_back(&object);
    object.SetActive(false);
    object.GetTransform()->SetParent(_cachedTransform.Get(), false);
    return true;
}

engine::SceneObject* RewardDisplaysPool::Take(const ARewardDisplayPreset& preset) {
    auto found = _pools.find(preset.GetPoolID());
    if (found == _pools.end()) return nullptr;
    Stack& stack = found->second;
    while (!stack.empty()) {
        engine::SceneObject* object = stack.back().Get();
        // Popped before the null test, so dead entries are dropped on the way down to the last
        // live one.
        stack.pop_back();
        if (object != nullptr) return object;
    }
    return nullptr;
}

} // namespace quarnis
