#pragma once
// A view component that keeps a component of its own object enabled exactly while the view shows,
// finding it again when the reference was lost.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

namespace quarnis {

template <class T>
class ViewComponentSwitch : public AViewBehaviour {
public:
    T* Target() const { return _target.Get(); }

protected:
    void OnShowInternal() override {
        Switch(true);
        AViewBehaviour::OnShowInternal();
    }
    void OnHideInternal() override {
        Switch(false);
        AViewBehaviour::OnHideInternal();
    }
    void OnDestroy() override {
        _target = nullptr;
        AViewBehaviour::OnDestroy();
    }

    engine::Ref<T> _target;

private:
    void Switch(bool enabled) {
        if (_target.Get() == nullptr) _target = GetComponent<T>();
        if (T* target = _target.Get()) target->SetEnabled(enabled);
    }
};

} // namespace quarnis
