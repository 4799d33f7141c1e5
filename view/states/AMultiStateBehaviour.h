#pragma once
// Base of the components that switch between named states. The designer-set state is applied when the
// component is created; CurrentState is the last id asked for, also when it matched nothing.

#include "base/runtime/EnumReflection.h"
#include "engine/core/ScriptBehaviour.h"

#include <string>

namespace quarnis {

class AMultiStateBehaviour : public engine::ScriptBehaviour {
public:
    const std::string& CurrentState() const { return currentState; }
    // Stores the id and applies it.
    void SetCurrentState(const std::string& stateID) { ApplyState(stateID); }

    // True when a state of that id exists and was applied; the base only stores the id.
    virtual bool ApplyState(const std::string& stateID);
    // The enumeration value's name is the id.
    template <base::runtime::ReflectedEnum E>
    bool ApplyState(E stateID) {
        return ApplyState(std::string(base::runtime::EnumName(stateID)));
    }

    template <class V>
    void Fields(V& v) {
        v("currentState", currentState);
    }

protected:
    AMultiStateBehaviour() = default;

    void Awake() override;

    std::string currentState;
};

} // namespace quarnis
