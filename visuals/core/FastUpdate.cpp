/*
 * Holds the three action lists and the runner reference in one function-local state, and passes
 * over the lists whenever the runner's component updates. Registering creates the runner on demand
 * and appends an entry; removing only edits a list. Each list is run from a copy, so actions may
 * register and remove while it is being walked, and entries with dead targets are erased from the
 * real list after the walk.
 */
#include "visuals/core/FastUpdate.h"

#include "core/text/ClassName.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(FastUpdateRunner, "Lumetra.FastUpdateRunner", "Lumetra", engine::ScriptBehaviour);

namespace {

struct Entry {
    FastUpdate::Action action;
    // Named in the log when the action throws.
    engine::Ref<engine::Object> component;
};

using List = std::vector<Entry>;

struct State {
    engine::Ref<engine::SceneObject> runner;
    List before;
    List update;
    List after;
    // The list being run, copied when its turn comes; kept between frames so a pass allocates nothing.
    List running;
    // True while the lists run; a nested call of the pass returns at once instead of overwriting
    // the running copy.
    bool inPass = false;
};

State& Current() {
    static State state;
    return state;
}

[[maybe_unused]] const bool s_statics = [] {
    // The reset replaces the whole state, so the lists and the runner reference are emptied
    // together.
    engine::Statics::Register("quarnis.FastUpdate", [] { Current() = State{}; });
    return true;
}();

// The const_cast only lets the reference be stored; the component is used for nothing but the
// error report.
void Add(List& list, const FastUpdate::Action& action, const engine::Object* component) {
    if (!action) return;
    list.push_back({action, engine::Ref<engine::Object>(const_cast<engine::Object*>(component))});
}

void Remove(List& list, const FastUpdate::Action& action) {
    // Searches from the back so that the newest of several equal actions goes: removing A from A,
    // B, A leaves A, B.
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.action == action; });
    // A reverse iterator's base() is one element further on, so stepping once before base() yields
    // the very element found.
    if (last != list.rend()) list.erase(std::next(last).base());
}

// The component may have been destroyed since it was registered; the message then leaves out its
// class and object name.
void Report(const Entry& entry, const std::exception* error) {
    std::string message = "[FastUpdate] An update action";
    const engine::Object* component = entry.component.Get();
    if (component != nullptr) {
        message += " of ";
        message += ShortClassName(typeid(*component));
        message += " on \"";
        const auto* part = dynamic_cast<const engine::Component*>(component);
        message += part != nullptr ? part->GetSceneObject()->Name() : component->Name();
        message += '"';
    }
    message += " failed";
    if (error != nullptr) {
        message += ": ";
        message += error->what();
    }
    engine::Log::Error(message, component);
}

void Run(State& state, List& list) {
    if (list.empty()) return;
    // Looping over the list itself would break when an action adds to it, since push_back can
    // reallocate the vector.
    state.running.assign(list.begin(), list.end());
    bool dead = false;
    for (const Entry& entry : state.running) {
        // Tested right before each call, because an earlier action of the same pass may have
        // destroyed this target.
        if (!entry.action.IsTargetAlive()) {
            dead = true;
            continue;
        }
        try {
            entry.action();
        } catch (const std::exception& e) {
            Report(entry, &e);
        } catch (...) {
            Report(entry, nullptr);
        }
    }
    state.running.clear();
    // Tests the list afresh instead of using positions from the copy, which no longer match if an
    // action has edited the list.
    if (dead) std::erase_if(list, [](const Entry& e) { return !e.action.IsTargetAlive(); });
}

} // namespace

void FastUpdate::AddOnBeforeUpdate(const Action& action, const engine::Object* component) {
    if (!action) return;
    // The lists outlive a runner whose scene is gone, so creating a new one here also resumes the
    // actions registered before.
    if (!Current().runner) Inicilize();
    Add(Current().before, action, component);
}
void FastUpdate::AddOnUpdate(const Action& action, const engine::Object* component) {
    if (!action) return;
    if (!Current().runner) Inicilize();
    Add(Current().update, action, component);
}
void FastUpdate::AddOnAfterUpdate(const Action& action, const engine::Object* component) {
    if (!action) return;
    if (!Current().runner) Inicilize();
    Add(Current().after, action, component);
}
void FastUpdate::RemoveOnBeforeUpdate(const Action& action) { Remove(Current().before, action); }
void FastUpdate::RemoveOnUpdate(const Action& action) { Remove(Current().update, action); }
void FastUpdate::RemoveOnAfterUpdate(const Action& action) { Remove(Current().after, action); }

void FastUpdate::UpdateFromRunner() {
    State& state = Current();
    // An action that drives the loop itself would run the snapshot it is part of.
    if (state.inPass) return;
    state.inPass = true;
    Run(state, state.before);
    Run(state, state.update);
    Run(state, state.after);
    // Reached even when actions throw, since Run catches their exceptions; a flag left set would
    // stop every later pass.
    state.inPass = false;
}

engine::SceneObject* FastUpdate::Runner() { return Current().runner.Get(); }
std::size_t FastUpdate::BeforeUpdateCount() { return Current().before.size(); }
std::size_t FastUpdate::UpdateCount() { return Current().update.size(); }
std::size_t FastUpdate::AfterUpdateCount() { return Current().after.size(); }

void FastUpdate::Inicilize() {
    engine::SceneObject* runner = engine::SceneObject::Create(kRunnerName);
    runner->AddComponent<FastUpdateRunner>();
    Current().runner = runner;
}

void FastUpdateRunner::Update() {
    // A stray copy of the runner (an object duplicated by hand) must not run the lists a second time.
    if (GetSceneObject() == FastUpdate::Runner()) FastUpdate::UpdateFromRunner();
}

} // namespace quarnis
