#pragma once
// The base of the controls a player presses: an interactable switch and the graphic that shows the
// control (its target graphic, for the backend's transitions). A control is interactable when it and
// every canvas group above it allow it (CanvasGroup.h).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Behaviour {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, and allowed by the canvas groups.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("interactable", _interactable);
        v("targetGraphic", _targetGraphic);
    }

protected:
    Selectable() = default;

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
};

} // namespace engine
