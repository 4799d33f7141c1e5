#pragma once
// Lets its child run only while the tree's unit is ready: not during the brain's delayed start, nor
// while the unit is stunned.

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"
#include "platform/behaviour/Decorator.h"

namespace quarnis {

class WhileUnitReady : public platform::behaviour::Decorator {
public:
    void OnLoad() override;
    // Closed without a unit.
    bool CanExecute() override;

    template <class V>
    void Fields(V& v) {
        Decorator::Fields(v);
    }

private:
    engine::Ref<Unit> _controlledUnit;
};

} // namespace quarnis
