#pragma once
// Engine-internal: the component lifecycle (wake, enable, disable, destroy), the lists the frame loop
// walks, deferred destruction and the safe point where destroyed objects are freed.
// Game code uses SceneObject, Behaviour, Object::Destroy and ConstructionBatch instead.

#include "engine/core/BehaviourList.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectId.h"

#include <exception>
#include <memory>
#include <vector>

namespace engine {
class Behaviour;
class Component;
class Object;
class SceneObject;
class ScriptBehaviour;
class Transform;
} // namespace engine

namespace engine::detail {

struct Lifecycle {
    // Runs a callback of game code: an exception is logged with its object and goes no further.
    template <class F>
    static void Guard(const Object* context, F&& call) {
        CallbackScope scope;
        try {
            call();
        } catch (...) {
            Log::Exception(std::current_exception(), context);
        }
    }
    // While alive, destroyed objects are kept in memory (freed at the next safe point).
    struct CallbackScope {
        CallbackScope();
        ~CallbackScope();
    };

    static std::uint64_t NextSequence();
    static void Adopt(std::unique_ptr<SceneObject> object);

    // A component was added: wake and enable it now, or record it for the open construction batch.
    static void ComponentAdded(Component* component);
    static void BeginBatch();
    static void EndBatch();
    // While one is open, new scene objects belong to no scene and stay inactive in the hierarchy for
    // good, whatever their own flag: the objects of a template's prototype.
    struct OutOfSceneScope {
        OutOfSceneScope();
        ~OutOfSceneScope();
    };
    static bool CreatingOutOfScene();
    // Wakes those not awake on objects active in the hierarchy (in execution order), then enables the
    // enabled behaviours among them.
    static void WakeAndEnable(std::vector<Component*>& components);
    static void SetActive(SceneObject* object, bool active);
    static void SetEnabled(Behaviour* behaviour, bool enabled);
    static void DisableInEffect(Behaviour* behaviour);
    static void Quiesce(Component* component);
    // Re-computes active-in-hierarchy below a transform whose parent changed and runs the callbacks.
    static void RefreshActiveState(SceneObject* object);
    static void NotifyParentChanged(Transform* transform);

    static void DestroyComponentNow(Component* component);
    static void DestroySceneObjectNow(SceneObject* object);
    static void QueueDestroy(ObjectId id);
    // The destroys queued so far this frame, and whether one queued since the count `from` is of `id`.
    static std::size_t QueuedDestroyCount();
    static bool DestroyQueuedSince(std::size_t from, ObjectId id);
    // Carries out the deferred destroys (those queued meanwhile too).
    static void RunDeferredDestroys();
    // Frees destroyed objects unless a callback is running.
    static void FlushIfSafe();
    static void DestroyEverything();

    static BehaviourList& EnabledScripts();
    static BehaviourList& AwakeScripts();
    // Behaviours enabled and not started yet, in the order they were enabled.
    static void RunStarts();
    // The passes of the frame loop over started, enabled behaviours; pause and quit go to every awake one.
    // The frame callbacks the behaviour's class defines, a bit each, so that each walk's list holds only
    // the behaviours it calls.
    static std::uint8_t FrameCallbacksOf(ScriptBehaviour& behaviour);
    static void FixedUpdates();
    static void Updates();
    static void LateUpdates();
    static void Pauses(bool paused);
    static void Quits();
    static std::size_t LiveSceneObjectCount();
    static bool InCallback();
    // Between the start of its destruction (OnDisable, OnDestroy) and its end.
    static bool IsDestroying(const Component& component);
};

} // namespace engine::detail
