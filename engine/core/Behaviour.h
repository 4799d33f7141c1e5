#pragma once
// A component that can be switched on and off. OnEnable runs when it becomes enabled while its
// object is active in the hierarchy (and after Awake); OnDisable when either stops being true.

#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy: OnEnable has run and OnDisable not since.
    bool IsActiveAndEnabled() const { return _enabledInEffect; }

protected:
    Behaviour() { AddCoreType(CoreType::Behaviour); }

    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    friend struct detail::Lifecycle;

    bool _enabled = true;
    bool _enabledInEffect = false;
};

} // namespace engine
