#pragma once
// Drives a toggle from a bool variable: set at creation to the variable's value, then on every change.

#include "core/variables/BoolVariable.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include <memory>

namespace quarnis {

class ToggleByBoolVariable : public engine::ScriptBehaviour {
public:
    std::shared_ptr<BoolVariable> VariableToggle;
    engine::Ref<AToggleableBehaviour> ToggleableBehaviour;

    template <class V>
    void Fields(V& v) {
        v("VariableToggle", VariableToggle);
        v("ToggleableBehaviour", ToggleableBehaviour);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVariableChanged(AVariable<bool>& variable, const bool& oldValue);

    // The variable subscribed to, so that a later change of the field still unsubscribes it.
    std::shared_ptr<BoolVariable> _subscribed;
};

} // namespace quarnis
