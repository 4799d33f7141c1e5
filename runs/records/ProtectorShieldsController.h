#pragma once
// The row of protector shields of the player character: its direct children, in child order, of which
// the first shieldCount are shown and the rest hidden, following the stat.

#include "combat/units/IntDynamicAttribute.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
}

namespace quarnis {

class ProtectorShieldsController : public engine::ScriptBehaviour {
public:
    std::shared_ptr<IntDynamicAttribute> shieldCount;

    // A new list of the direct children's objects, in child order.
    std::vector<engine::SceneObject*> AvailableShields() const;
    // Child i is shown when i < count, hidden otherwise.
    void UpdateShields(int count);
    // With the stat's current value; 0 without a stat.
    void UpdateShields();

    template <class V>
    void Fields(V& v) {
        v("shieldCount", shieldCount);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace quarnis
