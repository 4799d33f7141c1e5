/*
 * Wakes, enables, starts, disables and destroys components, and keeps the lists the frame passes
 * walk, all in one shared State. New components reach WakeAndEnable directly, through a
 * construction batch or through activation; it runs Awake and OnEnable and queues scripts for
 * RunStarts. Deactivation and destruction both go through Quiesce. Callbacks run inside Guard and
 * may change the very objects being processed, so component passes hold ids and look each one up
 * again before use. Destroyed objects move to the graveyard, which FlushIfSafe empties once the
 * callback depth is zero.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentChanges.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scenes/Scenes.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace engine::detail {
namespace {

// The frame callbacks' bits (FrameCallbacksOf).
constexpr std::uint8_t kFixedUpdate = 1;
constexpr std::uint8_t kUpdate = 2;
constexpr std::uint8_t kLateUpdate = 4;

// Holds an id, not a pointer, because the behaviour may be destroyed between being queued and its
// turn to start.
struct StartEntry {
    int order;
    std::uint64_t sequence;
    ObjectId id;
};

struct State {
    std::vector<std::unique_ptr<SceneObject>> owned; // by object slot
    std::vector<std::unique_ptr<Object>> graveyard;  // destroyed, freed at the next safe point
    std::vector<ObjectId> deferred;
    // Components added while a batch is open, in the order they were added; EndBatch wakes them.
    std::vector<ObjectId> batch;
    int batchDepth = 0;
    int outOfSceneDepth = 0;
    BehaviourList enabled;
    // The enabled behaviours whose class defines FixedUpdate, Update and LateUpdate: each walk visits
    // only those it calls.
    BehaviourList fixedUpdates;
    BehaviourList updates;
    BehaviourList lateUpdates;
    // A script joins just before its Awake and leaves when it is destroyed. Disabling does not
    // remove it, so pause and quit reach disabled behaviours too.
    BehaviourList awake;
    std::vector<StartEntry> startQueue;
    // Changes places with startQueue during RunStarts, so both keep their capacity from frame to
    // frame.
    std::vector<StartEntry> startScratch;
    std::uint64_t sequence = 0;
    // Counts nested callback scopes; the graveyard may be freed only at 0.
    int callbackDepth = 0;
};

State& S() {
    // Allocated once and never deleted, so it outlives static destructors that still reach the
    // lifecycle. The registered reset leaves the owned objects, the graveyard and the callback
    // depth as they are.
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.Lifecycle", [] {
            State& st = S();
            st.deferred.clear();
            st.batch.clear();
            st.batchDepth = 0;
            st.outOfSceneDepth = 0;
            st.enabled.Clear();
            st.fixedUpdates.Clear();
            st.updates.Clear();
            st.lateUpdates.Clear();
            st.awake.Clear();
            st.startQueue.clear();
            st.sequence = 0;
        });
        return s;
    }();
    return *state;
}

// The engine's own kinds are told by their bits, any other type by a cast.
template <class T>
T* As(Object* object) {
    // Chosen at compile time. A type outside this list gets the empty value, which selects the
    // dynamic_cast branch below.
    constexpr auto kind = std::is_same_v<T, Component>         ? Object::CoreType::Component
                          : std::is_same_v<T, Behaviour>       ? Object::CoreType::Behaviour
                          : std::is_same_v<T, ScriptBehaviour> ? Object::CoreType::ScriptBehaviour
                          : std::is_same_v<T, Transform>       ? Object::CoreType::Transform
                          : std::is_same_v<T, SceneObject>     ? Object::CoreType::SceneObject
                                                               : Object::CoreType{};
    if constexpr (kind == Object::CoreType{}) {
        return dynamic_cast<T*>(object);
    } else {
        // The kind bit has already proved the type, so a static_cast is enough; a null object
        // gives null, as it does with dynamic_cast.
        return object && object->Is(kind) ? static_cast<T*>(object) : nullptr;
    }
}

template <class T>
T* FindAs(ObjectId id) {
    // Null when the id finds nothing or finds another type; callers take that as an object to
    // skip.
    return As<T>(Object::Find(id));
}

// A list borrowed for one pass and given back with its capacity, so that steady activation changes
// allocate nothing. Callbacks inside a pass may begin another (activating something else): each pass
// borrows lists of its own.
template <class T>
class Scratch {
public:
    Scratch() : _list(Take()) {}
    ~Scratch() {
        // clear() destroys the elements but keeps the capacity, which is what makes handing the
        // list back worthwhile.
        _list.clear();
        Free().push_back(std::move(_list));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T>& operator*() { return _list; }
    std::vector<T>* operator->() { return &_list; }

private:
    static std::vector<std::vector<T>>& Free() {
        // One stack of spare lists for each element type. It grows to the deepest nesting of
        // passes reached so far and is never deleted.
        static auto* free = new std::vector<std::vector<T>>();
        return *free;
    }
    static std::vector<T> Take() {
        auto& free = Free();
        if (free.empty()) return {};
        std::vector<T> list = std::move(free.back());
        free.pop_back();
        return list;
    }

    std::vector<T> _list;
};

// Parents come before their children, and siblings keep their order. The result holds raw
// pointers, so callers turn it into component ids before they run callbacks on it.
void CollectSubtree(SceneObject* object, std::vector<SceneObject*>& out) {
    out.push_back(object);
    Transform* t = object->GetTransform();
    for (std::size_t i = 0; i < t->ChildCount(); ++i) CollectSubtree(t->GetChild(i)->GetSceneObject(), out);
}

// A root in no scene (a template's prototype) is never active in the hierarchy.
bool ParentActive(const SceneObject* object) {
    const SceneObject* parent = object->ParentObject();
    // The parent's flag already takes in its own ancestors, so looking one level up is enough,
    // provided parents are updated before their children.
    return parent == nullptr ? object->GetScene().Handle() != 0 : parent->ActiveInHierarchy();
}

} // namespace

Lifecycle::CallbackScope::CallbackScope() { ++S().callbackDepth; }
Lifecycle::CallbackScope::~CallbackScope() { --S().callbackDepth; }

bool Lifecycle::InCallback() { return S().callbackDepth > 0; }
bool Lifecycle::IsDestroying(const Component& component) { return component._destroying; }
std::uint64_t Lifecycle::NextSequence() { return ++S().sequence; }

// Takes ownership and files the object under its id's index. With 3 slots and index 7 the list
// grows to 8, leaving empty slots between, which readers of the list must test for.
void Lifecycle::Adopt(std::unique_ptr<SceneObject> object) {
    auto& owned = S().owned;
    const std::size_t index = object->Id().index;
    if (owned.size() <= index) owned.resize(index + 1);
    owned[index] = std::move(object);
}

std::size_t Lifecycle::LiveSceneObjectCount() {
    std::size_t n = 0;
    for (const auto& o : S().owned) n += (o && !o->IsDestroyed()) ? 1 : 0;
    return n;
}

BehaviourList& Lifecycle::EnabledScripts() { return S().enabled; }
BehaviourList& Lifecycle::AwakeScripts() { return S().awake; }

void Lifecycle::BeginBatch() { ++S().batchDepth; }

Lifecycle::OutOfSceneScope::OutOfSceneScope() { ++S().outOfSceneDepth; }
Lifecycle::OutOfSceneScope::~OutOfSceneScope() { --S().outOfSceneDepth; }
bool Lifecycle::CreatingOutOfScene() { return S().outOfSceneDepth > 0; }

void Lifecycle::EndBatch() {
    State& s = S();
    // Batches nest: going from depth 2 to 1 returns here, and going from 1 to 0 wakes the
    // components. A call at depth 0 does nothing, which covers a batch that DestroyEverything
    // closed while it was open.
    if (s.batchDepth == 0 || --s.batchDepth > 0) return;
    Scratch<ObjectId> ids;
    // Takes the whole batch before any callback runs, so a batch opened by an Awake fills a fresh
    // list.
    std::swap(*ids, s.batch);
    Scratch<Component*> components;
    for (ObjectId id : *ids) {
        if (auto* c = FindAs<Component>(id)) components->push_back(c);
    }
    WakeAndEnable(*components);
}

void Lifecycle::ComponentAdded(Component* component) {
    State& s = S();
    // Added by a callback of its dying object: it never wakes and goes with the object, so it never
    // joins the frame lists it would have to leave.
    if (component->_owner->_destroying) {
        component->_destroying = true;
        return;
    }
    if (s.batchDepth > 0) {
        s.batch.push_back(component->Id());
        return;
    }
    Scratch<Component*> one;
    one->push_back(component);
    WakeAndEnable(*one);
}

// Works in two passes, so every Awake of the group comes before its first OnEnable. With A of
// order 0 and B of order -5 the calls are B.Awake, A.Awake, B.OnEnable, A.OnEnable. The caller's
// vector is sorted in place.
void Lifecycle::WakeAndEnable(std::vector<Component*>& components) {
    auto before = [](const Component* a, const Component* b) { return a->_order < b->_order; };
    // A few components (one object's): a stable insertion sort, which needs no buffer.
    if (components.size() > 32) {
        std::stable_sort(components.begin(), components.end(), before);
    } else {
        for (std::size_t i = 1; i < components.size(); ++i) {
            Component* c = components[i];
            std::size_t j = i;
            // Moves only past strictly greater orders, so equals keep their places: orders 0, -5,
            // 0 become -5, then the two zeros as they stood.
            for (; j > 0 && before(c, components[j - 1]); --j) components[j] = components[j - 1];
            components[j] = c;
        }
    }
    Scratch<ObjectId> scratch;
    std::vector<ObjectId>& ids = *scratch;
    for (Component* c : components) ids.push_back(c->Id());

    for (ObjectId id : ids) {
        Component* c = FindAs<Component>(id);
        // Tested again for each component, because an earlier Awake may have destroyed it, woken
        // it or deactivated its owner. The _awake test also makes Awake run once however often the
        // object is reactivated.
        if (!c || c->_awake || c->_destroying || !c->_owner->_activeInHierarchy) continue;
        // Set before the call, so that if Awake toggles its own object a nested pass does not wake
        // it again.
        c->_awake = true;
        if (auto* script = As<ScriptBehaviour>(c)) S().awake.Add(script, c->_order, c->_sequence);
        Guard(c, [c] { c->Awake(); });
    }
    for (ObjectId id : ids) {
        auto* b = FindAs<Behaviour>(id);
        // A behaviour that its own Awake disabled is passed over here, and so is one that a nested
        // pass has already enabled.
        if (!b || !b->_awake || b->_destroying || !b->_enabled || b->_enabledInEffect) continue;
        if (!b->_owner->_activeInHierarchy) continue;
        // Set before OnEnable, so that a disable from inside the callback finds the behaviour in
        // effect and undoes it properly.
        b->_enabledInEffect = true;
        if (auto* script = As<ScriptBehaviour>(b)) {
            State& st = S();
            const std::uint8_t callbacks = FrameCallbacksOf(*script);
            st.enabled.Add(script, b->_order, b->_sequence);
            if (callbacks & kFixedUpdate) st.fixedUpdates.Add(script, b->_order, b->_sequence);
            if (callbacks & kUpdate) st.updates.Add(script, b->_order, b->_sequence);
            if (callbacks & kLateUpdate) st.lateUpdates.Add(script, b->_order, b->_sequence);
            // A behaviour disabled and enabled again before its Start is queued twice; RunStarts
            // skips the second entry by _started.
            if (!script->_started) S().startQueue.push_back({b->_order, b->_sequence, b->Id()});
        }
        Guard(b, [b] { b->OnEnable(); });
    }
}

void Lifecycle::DisableInEffect(Behaviour* b) {
    if (!b->_enabledInEffect) return;
    // Cleared before OnDisable, so a callback that disables or deactivates its own object does not
    // run OnDisable twice.
    b->_enabledInEffect = false;
    if (As<ScriptBehaviour>(b)) {
        State& st = S();
        // The start queue is left alone: RunStarts drops entries that are no longer enabled in
        // effect. Removal uses the key the behaviour was added with.
        for (BehaviourList* list : {&st.enabled, &st.fixedUpdates, &st.updates, &st.lateUpdates})
            list->Remove(b->_order, b->_sequence);
    }
    Guard(b, [b] { b->OnDisable(); });
}

void Lifecycle::SetEnabled(Behaviour* b, bool enabled) {
    if (b->_enabled == enabled) return;
    b->_enabled = enabled;
    // Only the wish is recorded when it cannot take effect yet; WakeAndEnable reads _enabled once
    // the object becomes active.
    if (b->_destroying || !b->_awake || !b->_owner->_activeInHierarchy) return;
    if (enabled) {
        Scratch<Component*> one;
        one->push_back(b);
        WakeAndEnable(*one);
    } else {
        DisableInEffect(b);
    }
}

// Shared by deactivation and destruction: leaves the enabled state and stops the routines.
void Lifecycle::Quiesce(Component* c) {
    // OnDisable comes before the routines are stopped, so a routine started inside OnDisable is
    // stopped as well.
    if (auto* b = As<Behaviour>(c)) DisableInEffect(b);
    if (auto* script = As<ScriptBehaviour>(c)) script->StopAllRoutines();
}

void Lifecycle::SetActive(SceneObject* object, bool active) {
    if (object->_activeSelf == active) return;
    object->_activeSelf = active;
    RefreshActiveState(object);
    // The parent is told even when the object's state in the hierarchy did not change, for
    // instance under an inactive parent.
    if (Transform* parent = object->_transform ? object->_transform->Parent() : nullptr) {
        Guard(parent, [parent] { parent->OnChildrenChanged(); });
    }
}

void Lifecycle::RefreshActiveState(SceneObject* object) {
    const bool now = object->_activeSelf && ParentActive(object);
    // Descendants depend on this flag and their own, so when it stays the same nothing below needs
    // work. An object switched on under an inactive parent ends here.
    if (now == object->_activeInHierarchy) return;
    Scratch<SceneObject*> changed;
    if (now) {
        // Only the part of the subtree that is active itself becomes active in the hierarchy.
        Scratch<SceneObject*> stack;
        stack->push_back(object);
        while (!stack->empty()) {
            SceneObject* o = stack->back();
            stack->pop_back();
            // An object that is switched off itself cuts off its whole branch: its children are
            // never pushed.
            if (!o->_activeSelf) continue;
            o->_activeInHierarchy = true;
            changed->push_back(o);
            Transform* t = o->_transform;
            // Pushed last to first so that they pop first to last: children A, B, C go in as C, B,
            // A and A is visited next.
            for (std::size_t i = t->ChildCount(); i-- > 0;) stack->push_back(t->GetChild(i)->GetSceneObject());
        }
        Scratch<Component*> components;
        for (SceneObject* o : *changed) {
            for (auto& c : o->_components) components->push_back(c.get());
        }
        // Called only after the flags of the whole branch are set, so an Awake sees its relatives'
        // final state.
        WakeAndEnable(*components);
        return;
    }
    Scratch<SceneObject*> subtree;
    CollectSubtree(object, *subtree);
    for (SceneObject* o : *subtree) {
        // Only objects that were active are quiesced later, while the flag of every object is
        // cleared before the first OnDisable runs.
        if (o->_activeInHierarchy) changed->push_back(o);
        o->_activeInHierarchy = false;
    }
    Scratch<ObjectId> ids;
    for (SceneObject* o : *changed) {
        for (auto& c : o->_components) ids->push_back(c->Id());
    }
    for (ObjectId id : *ids) {
        if (auto* c = FindAs<Component>(id)) Quiesce(c);
    }
}

void Lifecycle::NotifyParentChanged(Transform* transform) {
    Guard(transform, [transform] { transform->OnParentChanged(); });
    Scratch<SceneObject*> subtree;
    // Collected after the transform's own callback, so changes that it made to the subtree are
    // taken in.
    CollectSubtree(transform->GetSceneObject(), *subtree);
    Scratch<ObjectId> ids;
    for (SceneObject* o : *subtree) {
        for (auto& c : o->_components) ids->push_back(c->Id());
    }
    for (ObjectId id : *ids) {
        Component* c = FindAs<Component>(id);
        // Awake is the only state asked for: disabled behaviours and components on inactive
        // objects hear of the new parent too.
        if (c && c->_awake && !c->_destroying) Guard(c, [c] { c->OnTransformParentChanged(); });
    }
}

void Lifecycle::DestroyComponentNow(Component* c) {
    // Makes a repeated call harmless, such as a component destroying itself again from its own
    // OnDisable or OnDestroy.
    if (c->_destroying || c->IsDestroyed()) return;
    if (As<Transform>(c)) {
        Log::Error("Destroying the transform component is not permitted; destroy the scene object instead.", c);
        return;
    }
    // Set before the callbacks, so that nothing they do can wake or enable the component again.
    c->_destroying = true;
    Quiesce(c);
    // A component that never woke gets no OnDestroy.
    if (c->_awake) Guard(c, [c] { c->OnDestroy(); });
    if (As<ScriptBehaviour>(c)) S().awake.Remove(c->_order, c->_sequence);
    SceneObject* owner = c->_owner;
    auto& list = owner->_components;
    // Looked up only now, since the callbacks above may have added or removed components of the
    // same owner.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    c->MarkDestroyed();
    if (it != list.end()) {
        // Moved rather than freed: the component may be the one whose callback is running. The
        // erase below then removes an empty pointer.
        S().graveyard.push_back(std::move(*it));
        list.erase(it);
        // Rebuilt from those left, not cleared bit by bit: with two scripts on the object,
        // removing one must keep the script bit.
        owner->_componentKinds = 0;
        for (const auto& left : list) owner->_componentKinds |= left->CoreTypes();
        ComponentChanges::Note();
    }
}

// Tears down the object and its subtree in rounds, each round taking the objects not yet marked.
// Within a round every OnDisable comes before the first OnDestroy. Marking objects destroyed waits
// until the rounds are over, so callbacks can still reach the rest of the dying subtree.
void Lifecycle::DestroySceneObjectNow(SceneObject* object) {
    if (object->_destroying || object->IsDestroyed()) return;
    Scratch<SceneObject*> all;
    // Callbacks may add children to the dying subtree; they go too.
    for (;;) {
        Scratch<SceneObject*> subtree;
        CollectSubtree(object, *subtree);
        Scratch<ObjectId> ids;
        for (SceneObject* o : *subtree) {
            if (o->_destroying) continue;
            o->_destroying = true;
            all->push_back(o);
            for (auto& c : o->_components) {
                // Marked for the whole round before any callback, so one component's OnDisable
                // cannot enable a sibling that is about to go.
                c->_destroying = true;
                ids->push_back(c->Id());
            }
        }
        // Every fresh object brings its transform's id at least: none means no fresh object.
        if (ids->empty()) break;
        for (ObjectId id : *ids) {
            if (auto* c = FindAs<Component>(id)) Quiesce(c);
        }
        for (ObjectId id : *ids) {
            auto* c = FindAs<Component>(id);
            if (!c) continue;
            if (c->_awake) Guard(c, [c] { c->OnDestroy(); });
            if (As<ScriptBehaviour>(c)) S().awake.Remove(c->_order, c->_sequence);
        }
    }
    // Left until after the callbacks, so that OnDestroy still finds the object under its parent.
    object->_transform->DetachFromParent();
    State& s = S();
    for (SceneObject* o : *all) {
        for (auto& c : o->_components) c->MarkDestroyed();
        // Empties the slot, while the local pointer keeps the object alive through MarkDestroyed
        // and until it reaches the graveyard.
        std::unique_ptr<SceneObject> owned = std::move(s.owned[o->Id().index]);
        o->MarkDestroyed();
        if (owned) s.graveyard.push_back(std::move(owned));
    }
}

// The same id may be queued more than once; the deferred pass skips ids that no longer find an
// object.
void Lifecycle::QueueDestroy(ObjectId id) { S().deferred.push_back(id); }

std::size_t Lifecycle::QueuedDestroyCount() { return S().deferred.size(); }

// The caller takes QueuedDestroyCount beforehand. With a count of 3, entries 0 to 2 are ignored
// and only those from index 3 on are compared.
bool Lifecycle::DestroyQueuedSince(std::size_t from, ObjectId id) {
    const std::vector<ObjectId>& queued = S().deferred;
    for (std::size_t i = from; i < queued.size(); ++i) {
        if (queued[i] == id) return true;
    }
    return false;
}

void Lifecycle::RunDeferredDestroys() {
    State& s = S();
    // By index: destroys queued by OnDestroy callbacks are carried out in the same pass.
    for (std::size_t i = 0; i < s.deferred.size(); ++i) {
        if (Object* o = Object::Find(s.deferred[i])) Object::DestroyImmediate(o);
    }
    s.deferred.clear();
}

void Lifecycle::FlushIfSafe() {
    State& s = S();
    if (s.callbackDepth > 0) return;
    // Freeing runs destructors, which may destroy more: those wait for the next safe point.
    Scratch<std::unique_ptr<Object>> dead;
    // Swapped out first, so destructors that add to the graveyard do not change the vector being
    // cleared.
    std::swap(*dead, s.graveyard);
    dead->clear();
}

void Lifecycle::DestroyEverything() {
    State& s = S();
    // Closes any open batch: its components are not woken, and those added by destroy callbacks no
    // longer wait for an EndBatch.
    s.batchDepth = 0;
    s.batch.clear();
    // Destroy callbacks may make new objects; they are torn down in the next round.
    for (int round = 0; round < 16; ++round) {
        // Ids are gathered first because destroying empties slots and callbacks may grow the list.
        // Children are left out, as they go with their roots.
        std::vector<ObjectId> roots;
        for (const auto& o : s.owned) {
            if (o && !o->IsDestroyed() && !o->_destroying && o->ParentObject() == nullptr) roots.push_back(o->Id());
        }
        if (roots.empty()) break;
        for (ObjectId id : roots) {
            if (auto* o = FindAs<SceneObject>(id)) DestroySceneObjectNow(o);
        }
    }
    // Drops requests left over from before or made during the teardown, so they do not carry into
    // a later frame.
    s.deferred.clear();
    s.startQueue.clear();
    FlushIfSafe();
}

void Lifecycle::RunStarts() {
    State& s = S();
    if (s.startQueue.empty()) return;
    // Behaviours enabled by a Start below land in the emptied queue and so wait for the next
    // frame.
    std::swap(s.startScratch, s.startQueue);
    // The sequence tells every behaviour apart (a behaviour queued twice is the same entry), so a plain
    // sort keeps the order a stable one would, without the stable sort's scratch buffer.
    std::sort(s.startScratch.begin(), s.startScratch.end(), [](const StartEntry& a, const StartEntry& b) {
        // Entries given as (order, sequence) (0, 5), (-1, 9), (0, 3) run as (-1, 9), (0, 3), (0,
        // 5).
        return a.order < b.order || (a.order == b.order && a.sequence < b.sequence);
    });
    for (const StartEntry& e : s.startScratch) {
        auto* b = FindAs<ScriptBehaviour>(e.id);
        // One that is disabled now is dropped without being marked started, so enabling it again
        // puts it back in the queue.
        if (!b || b->_started || !b->_enabledInEffect) continue;
        // Set before the call, so a Start that disables and enables its own behaviour does not
        // queue it again.
        b->_started = true;
        Guard(b, [b] { b->Start(); });
    }
    s.startScratch.clear();
}

std::uint8_t Lifecycle::FrameCallbacksOf(ScriptBehaviour& b) {
    // Most behaviours define none of the three: the walks pass them by instead of calling the empty
    // ones. A callback counts as defined when the function the object would run is not the base's;
    // where the compiler cannot tell, all three are called.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Fn = void (*)(ScriptBehaviour*);
    std::uint8_t callbacks = 0;
    // Converting the bound member pointer, a GCC extension, gives the function that virtual
    // dispatch would pick for this object. A class overriding only Update yields 2; one overriding
    // FixedUpdate and LateUpdate yields 1 + 4 = 5.
    if ((Fn)(b.*(&ScriptBehaviour::FixedUpdate)) != (Fn)(&ScriptBehaviour::FixedUpdate)) callbacks |= kFixedUpdate;
    if ((Fn)(b.*(&ScriptBehaviour::Update)) != (Fn)(&ScriptBehaviour::Update)) callbacks |= kUpdate;
    if ((Fn)(b.*(&ScriptBehaviour::LateUpdate)) != (Fn)(&ScriptBehaviour::LateUpdate)) callbacks |= kLateUpdate;
#pragma GCC diagnostic pop
    return callbacks;
#else
    (void)b;
    return kFixedUpdate | kUpdate | kLateUpdate;
#endif
}

void Lifecycle::FixedUpdates() {
    S().fixedUpdates.ForEach([](ScriptBehaviour* b) {
        // A behaviour enabled after this frame's RunStarts is already in the list, but gets no
        // frame callbacks until its Start has run.
        if (b->_started) Guard(b, [b] { b->FixedUpdate(); });
    });
}
void Lifecycle::Updates() {
    S().updates.ForEach([](ScriptBehaviour* b) {
        if (b->_started) Guard(b, [b] { b->Update(); });
    });
}
void Lifecycle::LateUpdates() {
    S().lateUpdates.ForEach([](ScriptBehaviour* b) {
        if (b->_started) Guard(b, [b] { b->LateUpdate(); });
    });
}
void Lifecycle::Pauses(bool paused) {
    // Neither being enabled nor having started is asked for, so this can reach a behaviour before
    // its Start.
    S().awake.ForEach([paused](ScriptBehaviour* b) { Guard(b, [b, paused] { b->OnApplicationPause(paused); }); });
}
void Lifecycle::Quits() {
    S().awake.ForEach([](ScriptBehaviour* b) { Guard(b, [b] { b->OnApplicationQuit(); }); });
}

} // namespace engine::detail
