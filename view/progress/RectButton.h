#pragma once
// An invisible click area: a UI graphic that draws nothing (fully transparent, no geometry) but is hit
// by the event system over its whole rectangle. A left-button click (a touch counts as left) raises
// OnClick while the component is active and enabled; other buttons, pointer up and exit do nothing.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PersistentEvent.h"

namespace quarnis {

class RectButton : public engine::Graphic, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    RectButton() = default;

    // Set by a pointer down and never cleared afterwards: graphics have no start step, so it begins
    // false with the component instead of at a start.
    bool IsDown() const { return _isDown; }

    engine::PersistentEvent& OnClick() { return m_OnClick; }
    // Raises OnClick when the component is enabled and its object active in the hierarchy.
    void Press();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        engine::Graphic::Fields(v);
        v("m_OnClick", m_OnClick);
    }

protected:
    // Makes the colour fully transparent, over whatever the data gave.
    void Awake() override;

private:
    engine::PersistentEvent m_OnClick;
    bool _isDown = false;
};

} // namespace quarnis
