#pragma once
// A view behaviour that enables the component T on its object when its view is shown and disables it
// when hidden, looking it up again whenever the reference is empty.

#include "visuals/core/ObjectExtensions.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

template <class T>
class ComponentViewSwitch : public AViewBehaviour {
public:
    engine::Ref<T> lumetraComponent;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
    }

protected:
    void Awake() override {
        lumetraComponent = GetSceneObject()->template GetComponent<T>();
        AViewBehaviour::Awake();
    }
    void OnShow() override {
        if (T* component = Component()) component->SetEnabled(true);
        AViewBehaviour::OnShow();
    }
    void OnHide() override {
        if (T* component = Component()) component->SetEnabled(false);
        AViewBehaviour::OnHide();
    }
    void OnDestroy() override {
        lumetraComponent = nullptr;
        AViewBehaviour::OnDestroy();
    }

private:
    T* Component() {
        if (ObjectExtensions::IsNullOrDestroyed(lumetraComponent))
            lumetraComponent = GetSceneObject()->template GetComponent<T>();
        return lumetraComponent.Get();
    }
};

} // namespace quarnis
