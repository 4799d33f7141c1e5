#pragma once
// A control that is clicked: a left-button click (a press and a release over it) while it is active,
// enabled and interactable invokes its click event. In data:
//
//     {"$type": "Button", "onClick": {"persistentCalls": [{"target": "Root/Panel#Counter", "method": "Add"}]}}

#include "engine/ui/EventHandlers.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    PersistentEvent& OnClick() { return _onClick; }
    const PersistentEvent& OnClick() const { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("onClick", _onClick);
    }

private:
    PersistentEvent _onClick;
};

} // namespace engine
