#pragma once
// A control with an on state: a left-button click while it is active, enabled and interactable flips
// it. Setting the state notifies the value-changed event only when it changes; SetIsOnWithoutNotify
// notifies nothing.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/PersistentEventOf.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }

    PersistentEventOf<bool>& OnValueChanged() { return _onValueChanged; }
    const PersistentEventOf<bool>& OnValueChanged() const { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("isOn", _isOn);
        v("onValueChanged", _onValueChanged);
    }

private:
    bool _isOn = true;
    PersistentEventOf<bool> _onValueChanged;
};

} // namespace engine
