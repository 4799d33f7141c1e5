#pragma once
// A request for a component on the root objects of a scene, served once by the getter component that
// carries it (AdditionalSceneRootComponentGetter.h). ComponentTypeGetterOf<T> is its generic form.

#include "core/extensions/SceneExtensionMethods.h"

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "engine/scenes/Scene.h"

namespace quarnis {

class ComponentTypeGetter {
public:
    virtual ~ComponentTypeGetter() = default;
    virtual void Invoke(engine::Scene scene) = 0;
    virtual void Dispose() = 0;
};

template <class T>
class ComponentTypeGetterOf final : public ComponentTypeGetter {
public:
    using AvailableCallback = base::runtime::Delegate<void(T*)>;
    using NotFoundCallback = base::runtime::Delegate<void()>;

    ComponentTypeGetterOf(const AvailableCallback& onAvailableCallback, const NotFoundCallback& onNotFoundCallback) {
        if (onAvailableCallback) OnAvailableEvent.Add(onAvailableCallback);
        if (onNotFoundCallback) OnNotFoundEvent.Add(onNotFoundCallback);
    }

    base::runtime::CallbackList<void(T*)> OnAvailableEvent;
    base::runtime::CallbackList<void()> OnNotFoundEvent;

    void Invoke(engine::Scene scene) override {
        T* component = nullptr;
        if (SceneExtensionMethods::TryGetComponentOnRootObject(scene, component)) {
            OnAvailableEvent.Invoke(component);
        } else {
            OnNotFoundEvent.Invoke();
        }
    }
    void Dispose() override {
        OnAvailableEvent.Clear();
        OnNotFoundEvent.Clear();
    }
};

} // namespace quarnis
