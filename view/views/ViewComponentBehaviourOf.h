#pragma once
// The shared shape of the views that switch one engine component of their own object: the component
// is taken when the view is created (and again whenever it is missing), follows the parent's show and
// hide requests themselves, before the view's own show or hide, and is dropped when the view is
// destroyed. Following the requests, not the resulting state, means a view that is forced hidden or on
// an inactive object still switches its component on when its parent shows it.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

namespace quarnis {

template <class T>
class ViewComponentBehaviourOf : public AViewBehaviour {
public:
    using AViewBehaviour::OnHideView;
    using AViewBehaviour::OnShowView;

    void OnShowView(BaseParentViewBehaviour* parentView) override {
        if (T* component = DrivenComponent()) Switch(*component, true);
        AViewBehaviour::OnShowView(parentView);
    }
    void OnHideView(BaseParentViewBehaviour* parentView) override {
        if (T* component = DrivenComponent()) Switch(*component, false);
        AViewBehaviour::OnHideView(parentView);
    }

    // The component on the own object, or null when it has none.
    T* DrivenComponent() {
        if (_component == nullptr) _component = GetComponent<T>();
        return _component.Get();
    }

protected:
    ViewComponentBehaviourOf() = default;

    void Awake() override {
        _component = GetComponent<T>();
        AViewBehaviour::Awake();
    }
    void OnDestroy() override {
        _component.Reset();
        AViewBehaviour::OnDestroy();
    }

    virtual void Switch(T& component, bool shown) { component.SetEnabled(shown); }

private:
    engine::Ref<T> _component;
};

} // namespace quarnis
