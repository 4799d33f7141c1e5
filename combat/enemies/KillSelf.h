#pragma once
// Blows up the tree's unit when it starts (nothing without a unit), then succeeds.

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"
#include "platform/behaviour/Action.h"

namespace quarnis {

class KillSelf : public platform::behaviour::Action {
public:
    void OnLoad() override;
    void OnStart() override;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
    }

private:
    engine::Ref<Unit> _controlledUnit;
};

} // namespace quarnis
