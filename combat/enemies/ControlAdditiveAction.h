#pragma once
// Switches the unit's extra (the IAdditiveAction on the tree's object) on or off, then succeeds.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class ControlAdditiveAction : public platform::behaviour::Action {
public:
    platform::behaviour::SharedBool ActionState = true;

    void OnLoad() override;
    void OnStart() override;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("ActionState", ActionState);
    }

private:
    // The component that is the extra; a handle, as it may go before the tree.
    engine::Ref<engine::Component> action;
};

} // namespace quarnis
