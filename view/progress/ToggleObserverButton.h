#pragma once
// An engine UI button that flips an observed bool on every click and mirrors the bool's changes on a
// toggle. It listens to its button from its start to its destruction, and to the observable from
// Observe to StopObserving or the observable's disposal; nothing is applied when observing starts.

#include "view/states/AToggleableBehaviour.h"

#include "core/signals/ObserverBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace quarnis {

class ToggleObserverButton : public Vanto::DataStructures::Observables::ObserverBehaviour<bool> {
public:
    ToggleObserverButton() = default;

    engine::Ref<engine::Button> Button;
    engine::Ref<AToggleableBehaviour> ToggleableBehaviour;

    void OnValueChanged(const bool& newValue, const bool& oldValue) override;
    // Writes the negation of the observed value; nothing while nothing alive is observed.
    virtual void OnClick();

    template <class V>
    void Fields(V& v) {
        v("Button", Button);
        v("ToggleableBehaviour", ToggleableBehaviour);
    }

protected:
    // Without a button the error is logged once and clicks do nothing; changes still reach the toggle.
    void Start() override;
    void OnDestroy() override;

private:
    engine::PersistentEvent::Listener ClickHandler() {
        return engine::PersistentEvent::Listener::Bind(this, &ToggleObserverButton::OnClick);
    }
};

} // namespace quarnis
