/*
 * Lets code ask for a component of a scene whose screen has yet to be prepared. Create puts a
 * getter on a new object, stores the typed request behind an untyped base pointer and moves the
 * object into the target scene. There the screen change finds it among the root objects, orders it
 * by priority and calls its two hooks.
 */
#pragma once
// A prepare listener that serves one component request (ComponentTypeGetter.h) against its own scene
// the next time that scene's screen is prepared: in OnScreenAwake, or in OnScreenStart with
// _InvokeOnStart; then it removes itself.

#include "view/screens/ComponentTypeGetter.h"
#include "view/screens/IOnScreenPrepareListener.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/Scenes.h"

#include <memory>

namespace quarnis {

class AdditionalSceneRootComponentGetter : public engine::ScriptBehaviour, public IOnScreenPrepareListener {
public:
    // Priorities are sorted upwards, so the default is served ahead of listeners with priority 0.
    static constexpr int kDefaultPriority = -10;

    // Owned by this component and empty unless set, as Create does; when empty, serving only
    // removes the component. The type is qualified because the member has the same name.
    std::unique_ptr<quarnis::ComponentTypeGetter> ComponentTypeGetter;
    bool _InvokeOnStart = false;
    int _Priority = kDefaultPriority;

    // A new root object of parentScene carrying the getter.
    template <class T>
    static AdditionalSceneRootComponentGetter*
    Create(engine::Scene parentScene, const typename ComponentTypeGetterOf<T>::AvailableCallback& onAvailableCallback,
           const typename ComponentTypeGetterOf<T>::NotFoundCallback& onNotFoundCallback = {}) {
        // The short form serves in OnScreenAwake.
        return Create<T>(parentScene, false, onAvailableCallback, onNotFoundCallback, kDefaultPriority);
    }
    template <class T>
    static AdditionalSceneRootComponentGetter*
    Create(engine::Scene parentScene, bool invokeOnStart,
           const typename ComponentTypeGetterOf<T>::AvailableCallback& onAvailableCallback,
           const typename ComponentTypeGetterOf<T>::NotFoundCallback& onNotFoundCallback, int priority) {
        engine::SceneObject* object = engine::SceneObject::Create("AdditionalSceneRootComponentGetter");
        auto* getter = object->AddComponent<AdditionalSceneRootComponentGetter>();
        getter->_InvokeOnStart = invokeOnStart;
        getter->_Priority = priority;
        // T is known only here; afterwards the request is reached through its base class, so the
        // component itself needs no template.
        getter->ComponentTypeGetter =
            std::make_unique<ComponentTypeGetterOf<T>>(onAvailableCallback, onNotFoundCallback);
        // The move comes last, when the getter is fully set up. It is also needed for the result:
        // the request is run against the scene the object is in at that time.
        engine::Scenes::MoveObjectToScene(object, parentScene);
        // The caller does not own the getter, which destroys itself after serving, so the pointer
        // should not be kept beyond that.
        return getter;
    }

    int GetScreenPreparePriority() const override { return _Priority; }
    void OnScreenAwake(BaseScreenController* screenController) override;
    void OnScreenStart(BaseScreenController* screenController) override;

    template <class V>
    void Fields(V& v) {
        // The request is left out of the fields: it holds callbacks and is set in code, while the
        // flag and the priority can come from data.
        v("_InvokeOnStart", _InvokeOnStart);
        v("_Priority", _Priority);
    }

protected:
    void OnDestroy() override;

private:
    void Serve();
};

} // namespace quarnis
