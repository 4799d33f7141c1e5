#pragma once
// Drives a toggle from a UI toggle control: its value at the first start, then every change.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Toggle.h"
#include "view/states/AToggleableBehaviour.h"

namespace quarnis {

class ToggleByUIToggle : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Toggle> _Toggle;
    engine::Ref<AToggleableBehaviour> _ToggleableBehaviour;

    template <class V>
    void Fields(V& v) {
        v("_Toggle", _Toggle);
        v("_ToggleableBehaviour", _ToggleableBehaviour);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool isOn);

    // The control listened to, so that a later change of the field still stops the listening.
    engine::Ref<engine::Toggle> _listened;
};

} // namespace quarnis
