#pragma once
// Follows an on/off UI toggle with a two-state visual: each change of the toggle sets the visual.

#include "view/states/AToggleableBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Toggle.h"

namespace quarnis {

class ToggleableSceneObject : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Toggle> assignedToggle;
    engine::Ref<AToggleableBehaviour> toggleBehaviour;

    void UpdateState(bool active);

    template <class V>
    void Fields(V& v) {
        v("assignedToggle", assignedToggle);
        v("toggleBehaviour", toggleBehaviour);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    base::runtime::Delegate<void(bool)> ChangeListener() {
        return base::runtime::Delegate<void(bool)>::Bind(this, &ToggleableSceneObject::UpdateState);
    }
};

} // namespace quarnis
