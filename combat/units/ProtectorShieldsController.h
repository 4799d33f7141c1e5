#pragma once
// The row of protector shields of the player character: its direct children, in child order, of which
// the first shieldCount are shown and the rest hidden, following the stat.

#include "combat/units/IntDynamicAttribute.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis {

class ProtectorShieldsController : public engine::ScriptBehaviour {
public:
    std::shared_ptr<IntDynamicAttribute> shieldCount;

    // A new list of the direct children's objects, in child order.
    std::vector<engine::SceneObject*> AvailableShields() const {
        std::vector<engine::SceneObject*> shields;
        const engine::Transform* self = GetTransform();
        for (std::size_t i = 0; i < self->ChildCount(); ++i) shields.push_back(self->GetChild(i)->GetSceneObject());
        return shields;
    }
    // Child i is shown when i < count, hidden otherwise.
    void UpdateShields(int count) {
        const std::vector<engine::SceneObject*> shields = AvailableShields();
        for (std::size_t i = 0; i < shields.size(); ++i) shields[i]->SetActive(static_cast<int>(i) < count);
    }
    // With the stat's current value; 0 without a stat.
    void UpdateShields() { UpdateShields(shieldCount ? shieldCount->CurrentValue() : 0); }

    template <class V>
    void Fields(V& v) {
        v("shieldCount", shieldCount);
    }

protected:
    void Awake() override {
        if (shieldCount) shieldCount->ValueChanged.AddListener(Listener());
        UpdateShields();
    }
    void OnDestroy() override {
        if (shieldCount) shieldCount->ValueChanged.RemoveListener(Listener());
    }

private:
    base::signals::Signal<>::Callback Listener() {
        return base::signals::Signal<>::Callback::Bind(
            this, static_cast<void (ProtectorShieldsController::*)()>(&ProtectorShieldsController::UpdateShields));
    }
};

} // namespace quarnis
