#pragma once
// A part of a modular display: while shown it follows the display's linked data, receiving it at once
// when it becomes shown and again at every change.

#include "view/views/AModularDisplay.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace quarnis {

template <class TData>
class AModularDisplayElement : public AViewBehaviour {
public:
    using Display = AModularDisplay<TData>;

    // The designer-set display; a component of another kind counts as none.
    Display* ParentModularDisplay() const { return dynamic_cast<Display*>(_parentModularDisplay.Get()); }
    engine::Component* ParentModularDisplayField() const { return _parentModularDisplay.Get(); }
    void SetParentModularDisplayField(engine::Component* display) { _parentModularDisplay = display; }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_parentModularDisplay", _parentModularDisplay);
    }

protected:
    AModularDisplayElement() = default;

    virtual void OnLinkedDataChanged(TData data) = 0;

    void OnShow() override {
        AViewBehaviour::OnShow();
        Display* display = ParentModularDisplay();
        if (display == nullptr) return;
        display->SignalLinkedDataChanged().AddListener(ChangeHandler());
        _listenedTo = display;
        OnLinkedDataChanged(display->LinkedData());
    }
    void OnHide() override {
        // From the display listened to, also when the field has changed since.
        if (auto* display = dynamic_cast<Display*>(_listenedTo.Get()))
            display->SignalLinkedDataChanged().RemoveListener(ChangeHandler());
        _listenedTo.Reset();
        AViewBehaviour::OnHide();
    }

private:
    typename Display::DataSignal::Callback ChangeHandler() {
        return Display::DataSignal::Callback::Bind(this, &AModularDisplayElement::OnLinkedDataChanged);
    }

    engine::Ref<engine::Component> _parentModularDisplay;
    engine::Ref<engine::Component> _listenedTo;
};

} // namespace quarnis
