/*
 * Runs an animator controller on a scene object. SetController flattens the controller's nested
 * state machines into tables linked by index, and Step moves each layer through them: it enters a
 * requested or default state, advances its time, poses the object, fires the clip's events, takes
 * at most one transition and calls the update callbacks. Play only records a request, which the
 * next step carries out. Callbacks and event handlers may replace the controller or destroy the
 * object in the middle of a step, so _generation and StillRunning are checked after such calls
 * before the tables are used again.
 */
#include "engine/render/Animator.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldWriter.h"
#include "engine/assets/Json.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationEventHandlers.h"
#include "engine/render/InstanceList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <typeindex>

namespace engine {

ENGINE_REGISTER_TYPE(Animator, "Engine.Animator", "Engine", Behaviour);

// Accepts both the bare state name and the full path with layer and machines, such as
// "Base.Move.Run" or "Run".
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

namespace {

using Type = AnimatorControllerParameterType;
using base::runtime::TypeCatalogue;

std::string TypeName(Type type) { return std::string(base::runtime::EnumName(type)); }

// A new instance of a behaviour with the same fields, made through the type registry.
std::unique_ptr<StateMachineBehaviour> Copy(const StateMachineBehaviour& prototype) {
    // The look-up uses the run-time type, so the copy is of the prototype's own class and not of
    // the base.
    const DescribedType* type = DescribedType::Find(std::type_index(typeid(prototype)));
    if (!type || !type->createRecord) {
        const auto* info = TypeCatalogue::Find(std::type_index(typeid(prototype)));
        throw std::invalid_argument("State machine behaviour type '" +
                                    (info ? info->FullName() : std::string(typeid(prototype).name())) +
                                    "' is not registered for data, so animators cannot make their own");
    }
    // The fields travel through Json: what the type describes as data is carried over, and any
    // other member keeps the value a new instance starts with.
    Json fields;
    FieldWriter writer;
    // Casting to void pointer gives the address of the whole object, which is what the description
    // of its run-time type refers to; the base part may lie elsewhere in it.
    writer.WriteDescribed(*type, dynamic_cast<const void*>(&prototype), fields);
    void* raw = type->createRecord();
    // The new object gets its owner before its fields are read, so it is released if reading
    // throws.
    std::unique_ptr<StateMachineBehaviour> made(
        static_cast<StateMachineBehaviour*>(TypeCatalogue::Cast(raw, type->type, typeid(StateMachineBehaviour))));
    FieldReader reader("state machine behaviour");
    reader.ReadDescribed(*type, raw, fields);
    return made;
}

} // namespace

// Everything a controller binds to, built aside so that a failed bind changes nothing.
struct Animator::Tables {
    // The tables refer to each other by index, and a Range is a first index and a count in one of
    // the flat vectors. Indices stay right while the vectors grow and when they are moved into the
    // animator.
    std::vector<Value> values;
    std::vector<Machine> machines;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Condition> conditions;
    std::vector<Layer> layers;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;

    // Matches the short name or the full path, within one layer only; the first state in binding
    // order wins. Gives -1 for no match.
    int StateIn(int layer, const std::string& name) const {
        const int hash = StringToHash(name);
        for (std::size_t i = 0; i < states.size(); ++i) {
            const State& s = states[i];
            if (s.layer == layer && (s.shortHash == hash || s.fullHash == hash)) return static_cast<int>(i);
        }
        return -1;
    }
    int ValueOf(const std::string& name) const {
        const int hash = StringToHash(name);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i].hash == hash) return static_cast<int>(i);
        }
        return -1;
    }
    // The controller's checks make sure that every destination and parameter is there.
    Range Transitions(const std::vector<AnimatorStateTransition>& authored, int layer) {
        // The range opens at the current end of the list, and its count is set once all are added.
        // With 5 transitions stored and 3 authored it becomes first 5, count 3. This holds because
        // nothing else appends meanwhile.
        Range range{static_cast<std::uint32_t>(transitions.size()), 0};
        for (const AnimatorStateTransition& t : authored) {
            Transition made;
            // Names are resolved to indices here, so a step compares no strings. Every state of
            // the layer must be bound by now, as a transition may lead to a state declared later.
            made.to = StateIn(layer, t.destinationState);
            made.hasExitTime = t.hasExitTime;
            made.exitTime = t.exitTime;
            made.conditions.first = static_cast<std::uint32_t>(conditions.size());
            for (const AnimatorCondition& c : t.conditions)
                conditions.push_back({ValueOf(c.parameter), c.mode, c.threshold});
            made.conditions.count = static_cast<std::uint32_t>(conditions.size()) - made.conditions.first;
            transitions.push_back(made);
        }
        range.count = static_cast<std::uint32_t>(transitions.size()) - range.first;
        return range;
    }
    // The transitions of the layer's states and machines, once every state of the layer is known.
    void BindTransitions(const AnimatorStateMachine& machine, int layer, std::size_t& state) {
        // Visits states in the same order as Bind: a machine's own states, then each sub-machine
        // in turn. The running index therefore meets each state where Bind put it; a root with A
        // and B and a sub-machine with C gives 0, 1 and 2.
        for (const AnimatorState& s : machine.states) states[state++].transitions = Transitions(s.transitions, layer);
        for (const AnimatorStateMachine& sub : machine.stateMachines) BindTransitions(sub, layer, state);
    }
    void BindAnyStateTransitions(const AnimatorStateMachine& machine, int layer,
                                 std::vector<AnimatorStateTransition>& out) {
        // Outer machines come first in the gathered list, so their any-state transitions are tried
        // before those of the machines inside them.
        out.insert(out.end(), machine.anyStateTransitions.begin(), machine.anyStateTransitions.end());
        for (const AnimatorStateMachine& sub : machine.stateMachines) BindAnyStateTransitions(sub, layer, out);
    }

    Range Copies(const std::vector<std::unique_ptr<StateMachineBehaviour>>& prototypes) {
        Range range{static_cast<std::uint32_t>(behaviours.size()), 0};
        for (const auto& prototype : prototypes) {
            // Null entries are skipped, so the range can be shorter than the authored list.
            if (prototype) behaviours.push_back(Copy(*prototype));
        }
        range.count = static_cast<std::uint32_t>(behaviours.size()) - range.first;
        return range;
    }

    void Bind(const AnimatorStateMachine& machine, int layer, int parent, const std::string& path) {
        // The index is taken before the machine is added, and its states and sub-machines refer to
        // it as their machine or parent. The root of a layer has parent -1, which ends every walk
        // up the chain.
        const int index = static_cast<int>(machines.size());
        machines.push_back({StringToHash(path), parent, Copies(machine.behaviours)});
        for (const AnimatorState& s : machine.states) {
            State state;
            state.shortHash = StringToHash(s.name);
            // The path grows by a dot and a name at each level, for example "Base.Move" for a
            // machine and "Base.Move.Run" for a state in it.
            state.fullHash = StringToHash(path + "." + s.name);
            state.layer = layer;
            state.machine = index;
            state.clip = s.clip;
            state.length = s.length;
            state.speed = s.speed;
            state.behaviours = Copies(s.behaviours);
            // Only the root machine's default decides where the layer starts. The state is not yet
            // in the list, so the list's size is the index it is about to get.
            if (parent < 0 && s.name == machine.defaultState)
                layers[static_cast<std::size_t>(layer)].defaultState = static_cast<int>(states.size());
            states.push_back(state);
        }
        for (const AnimatorStateMachine& sub : machine.stateMachines) Bind(sub, layer, index, path + "." + sub.name);
    }
};

// Membership in the instance list is what lets AdvanceAll find this animator; the destructor takes
// it out again.
Animator::Animator() { InstanceList<Animator>::Join(this); }

Animator::~Animator() { InstanceList<Animator>::Leave(this); }

void Animator::SetController(std::shared_ptr<RuntimeAnimatorController> controller) {
    Tables tables;
    // With no controller, or one without a source, the tables stay empty, and the assignments
    // below clear the animator.
    if (const AnimatorController* source = controller ? controller->Source() : nullptr) {
        std::string field;
        // The whole controller is checked before anything is built, as the binding code stores the
        // indices it looks up without testing them.
        const std::string problem = source->Problem(field);
        if (!problem.empty())
            throw std::invalid_argument("Animator controller '" + source->Name() + "' at " + field + ": " + problem);
        for (const AnimatorControllerParameter& p : source->Parameters())
            tables.values.push_back({p, StringToHash(p.name), p.defaultFloat, p.defaultInt, p.defaultBool});
        for (std::size_t i = 0; i < source->Layers().size(); ++i) {
            const AnimatorControllerLayer& layer = source->Layers()[i];
            const int index = static_cast<int>(i);
            // The layer must exist before Bind runs, since Bind writes the default state into it.
            tables.layers.push_back(Layer{});
            tables.layers.back().name = layer.name;
            const std::size_t first = tables.states.size();
            tables.Bind(layer.stateMachine, index, -1, layer.name);
            // Without a named default the layer starts in its first state.
            if (tables.layers.back().defaultState < 0 && tables.states.size() > first)
                tables.layers.back().defaultState = static_cast<int>(first);
            // Starts again at the layer's first state, for the second pass that binds transitions.
            std::size_t state = first;
            tables.BindTransitions(layer.stateMachine, index, state);
            std::vector<AnimatorStateTransition> any;
            tables.BindAnyStateTransitions(layer.stateMachine, index, any);
            tables.layers.back().anyTransitions = tables.Transitions(any, index);
        }
    }
    // Everything that reads or checks the controller is done by now, so the members are replaced
    // as one set.
    _controller = std::move(controller);
    _values = std::move(tables.values);
    _machines = std::move(tables.machines);
    _states = std::move(tables.states);
    _transitions = std::move(tables.transitions);
    _conditions = std::move(tables.conditions);
    _layers = std::move(tables.layers);
    // A new controller gets its own warnings about unhandled events.
    _unhandled.clear();
    // During a step, one of the old behaviours may be the very caller of this method. They are
    // kept alive in _retired until the step ends.
    if (_stepping) {
        for (auto& b : _behaviours) _retired.push_back(std::move(b));
    }
    _behaviours = std::move(tables.behaviours);
    // Tells every walk in progress that its indices and references belong to tables that are gone.
    ++_generation;
    for (const auto& b : _behaviours) detail::Lifecycle::Guard(this, [&b] { b->Awake(); });
}

const AnimatorControllerParameter& Animator::GetParameter(int index) const {
    if (index < 0 || index >= ParameterCount())
        throw std::out_of_range("Animator parameter " + std::to_string(index) + " is outside 0.." +
                                std::to_string(ParameterCount() - 1));
    // This is the parameter as authored, with its defaults; the current values come from the
    // getters below.
    return _values[static_cast<std::size_t>(index)].parameter;
}

void Animator::Warn(const std::string& problem) const {
    // Needs the animator to be on a scene object, whose name goes into the message.
    Log::Warning("Animator on '" + GetSceneObject()->Name() + "': " + problem, this);
}

std::string Animator::Described(int hash, std::string_view name) const {
    auto quoted = [](std::string_view text) {
        std::string q(1, '\'');
        q += text;
        q += '\'';
        return q;
    };
    // Prefers the name the caller used, then the name of a parameter with that hash, and falls
    // back on the number.
    if (!name.empty()) return quoted(name);
    for (const Value& v : _values) {
        if (v.hash == hash) return quoted(v.parameter.name);
    }
    return "with hash " + std::to_string(hash);
}

Animator::Value* Animator::FindValue(int hash, std::string_view name, Type type, bool write) const {
    for (const Value& v : _values) {
        // The first parameter with the hash settles the matter: either its type fits, or a warning
        // is logged and null returned.
        if (v.hash != hash) continue;
        const Type held = v.parameter.type;
        // Triggers read as bools.
        if (held == type || (!write && type == Type::Bool && held == Type::Trigger)) return const_cast<Value*>(&v);
        Warn("parameter '" + v.parameter.name + "' is a " + TypeName(held) + ", not a " + TypeName(type));
        return nullptr;
    }
    Warn("parameter " + Described(hash, name) + " does not exist");
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    // A null result has already been reported, so the value is simply dropped. The other setters
    // do the same.
    if (Value* v = FindValue(StringToHash(name), name, Type::Float, true)) v->floatValue = value;
}
void Animator::SetFloat(int hash, float value) {
    // The empty name makes a warning describe the parameter by its hash.
    if (Value* v = FindValue(hash, {}, Type::Float, true)) v->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = FindValue(StringToHash(name), name, Type::Float, false);
    // A missing parameter or one of another type reads as 0; the integer and bool getters likewise
    // give 0 and false.
    return v ? v->floatValue : 0.0f;
}
float Animator::GetFloat(int hash) const {
    const Value* v = FindValue(hash, {}, Type::Float, false);
    return v ? v->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = FindValue(StringToHash(name), name, Type::Int, true)) v->intValue = value;
}
void Animator::SetInteger(int hash, int value) {
    if (Value* v = FindValue(hash, {}, Type::Int, true)) v->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = FindValue(StringToHash(name), name, Type::Int, false);
    return v ? v->intValue : 0;
}
int Animator::GetInteger(int hash) const {
    const Value* v = FindValue(hash, {}, Type::Int, false);
    return v ? v->intValue : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = FindValue(StringToHash(name), name, Type::Bool, true)) v->boolValue = value;
}
void Animator::SetBool(int hash, bool value) {
    if (Value* v = FindValue(hash, {}, Type::Bool, true)) v->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = FindValue(StringToHash(name), name, Type::Bool, false);
    return v && v->boolValue;
}
bool Animator::GetBool(int hash) const {
    const Value* v = FindValue(hash, {}, Type::Bool, false);
    return v && v->boolValue;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is a bool that stays set until a transition with it among its conditions is taken,
    // or until it is reset.
    if (Value* v = FindValue(StringToHash(name), name, Type::Trigger, true)) v->boolValue = true;
}
void Animator::SetTrigger(int hash) {
    if (Value* v = FindValue(hash, {}, Type::Trigger, true)) v->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = FindValue(StringToHash(name), name, Type::Trigger, true)) v->boolValue = false;
}
void Animator::ResetTrigger(int hash) {
    if (Value* v = FindValue(hash, {}, Type::Trigger, true)) v->boolValue = false;
}

void Animator::ResetBools() {
    for (Value& v : _values) {
        // Triggers keep their state, though they use the same boolValue.
        if (v.parameter.type == Type::Bool) v.boolValue = v.parameter.defaultBool;
    }
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (_layers[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    PlayState(StringToHash(state), state, layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) { PlayState(stateHash, {}, layer, normalizedTime); }

void Animator::PlayState(int hash, std::string_view name, int layer, float normalizedTime) {
    std::string what;
    // An empty name means that only the hash is known. The text is used in the warnings below.
    if (name.empty()) {
        what = "with hash ";
        what += std::to_string(hash);
    } else {
        what = '\'';
        what += name;
        what += '\'';
    }
    if (!_controller) {
        Warn("no controller to play state " + what + " in");
        return;
    }
    // Layer -1 is allowed and means any layer; the search then takes the first state that matches
    // in binding order.
    if (layer < -1 || layer >= LayerCount()) {
        Warn("layer " + std::to_string(layer) + " does not exist");
        return;
    }
    int found = -1;
    for (std::size_t i = 0; i < _states.size() && found < 0; ++i) {
        const State& s = _states[i];
        if ((layer < 0 || s.layer == layer) && (s.shortHash == hash || s.fullHash == hash)) found = static_cast<int>(i);
    }
    if (found < 0) {
        Warn("state " + what + " could not be found");
        return;
    }
    Layer& l = _layers[static_cast<std::size_t>(_states[static_cast<std::size_t>(found)].layer)];
    // Negative infinity stands for no particular time: a state that is already requested or
    // playing carries on undisturbed, and another one starts at 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        const int playing = l.pending >= 0 ? l.pending : l.current;
        if (playing == found) return;
        normalizedTime = 0.0f;
    }
    // A second request for the same layer before the next step replaces the first. Other times are
    // kept as given, so 1.25 starts a looping clip a quarter into its second run.
    l.pending = found;
    l.pendingTime = std::isnan(normalizedTime) ? 0.0 : static_cast<double>(normalizedTime);
}

bool Animator::HasState(int layer, int stateHash) const {
    for (const State& s : _states) {
        if (s.layer == layer && (s.shortHash == stateHash || s.fullHash == stateHash)) return true;
    }
    return false;
}

std::shared_ptr<AnimationClip> Animator::ClipOf(int state) const {
    const State& s = _states[static_cast<std::size_t>(state)];
    // The controller chooses the clip actually played for the state's slot, so the result is asked
    // for anew each time. The index must be that of a bound state.
    return s.clip ? _controller->ClipFor(s.clip) : nullptr;
}

// A clip of no length counts as a very short one, so that time still runs through it.
float Animator::RunLength(int state) const {
    // Step divides by this length, so it must not be 0. At 0.0001 s, a step of 0.016 s moves the
    // state on by 160 runs.
    constexpr float kShortest = 1e-4f;
    const State& s = _states[static_cast<std::size_t>(state)];
    // A state without a clip lasts as long as its authored length says.
    if (!s.clip) return s.length;
    const std::shared_ptr<AnimationClip> clip = ClipOf(state);
    return clip ? std::max(clip->Length(), kShortest) : s.length;
}

AnimatorStateInfo Animator::InfoOf(const Layer& layer) const {
    // A layer that has not entered a state yet gives the default info.
    if (layer.current < 0) return {};
    const State& s = _states[static_cast<std::size_t>(layer.current)];
    const float run = RunLength(layer.current);
    // A state's length is its run over its speed; at speed 0 it stands still, and the run is given.
    const float length = s.speed != 0.0f ? run / std::fabs(s.speed) : run;
    return {s.fullHash, s.shortHash, static_cast<float>(layer.time), length, s.speed};
}

const Animator::Layer* Animator::LayerAt(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        Warn("layer " + std::to_string(layer) + " does not exist");
        return nullptr;
    }
    return &_layers[static_cast<std::size_t>(layer)];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? InfoOf(*l) : AnimatorStateInfo{};
}

// The member pointer selects which state to look at, the current one or the one being entered.
void Animator::ClipInfo(int layer, int Layer::*state, std::vector<AnimatorClipInfo>& out) const {
    // Cleared first, so the caller's list never keeps old entries when there is nothing to report.
    out.clear();
    const Layer* l = LayerAt(layer);
    if (!l || l->*state < 0) return;
    // One state plays at a time in a layer, with no blending, so its clip has the full weight of
    // 1.
    if (std::shared_ptr<AnimationClip> clip = ClipOf(l->*state)) out.push_back({std::move(clip), 1.0f});
}

int Animator::ClipInfoCount(int layer, int Layer::*state) const {
    const Layer* l = LayerAt(layer);
    // Gives 1 exactly where ClipInfo would fill in an entry, without building a list.
    return l && l->*state >= 0 && ClipOf(l->*state) ? 1 : 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    ClipInfo(layer, &Layer::current, out);
    return out;
}
void Animator::GetCurrentAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& out) const {
    ClipInfo(layer, &Layer::current, out);
}
int Animator::GetCurrentAnimatorClipInfoCount(int layer) const { return ClipInfoCount(layer, &Layer::current); }

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    // A layer has a state in entering only while SwitchTo makes its enter calls, so outside those
    // the list is empty.
    ClipInfo(layer, &Layer::entering, out);
    return out;
}
void Animator::GetNextAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& out) const {
    ClipInfo(layer, &Layer::entering, out);
}
int Animator::GetNextAnimatorClipInfoCount(int layer) const { return ClipInfoCount(layer, &Layer::entering); }

void Animator::Rebind() {
    for (Value& v : _values) {
        v.floatValue = v.parameter.defaultFloat;
        v.intValue = v.parameter.defaultInt;
        v.boolValue = v.parameter.defaultBool;
    }
    for (Layer& l : _layers) {
        // With no current state, the next step enters the default one, and a request from Play is
        // forgotten. No exit callbacks run. The tables stay, so _generation is left alone.
        l.current = -1;
        l.pending = -1;
        l.entering = -1;
        l.fresh = false;
        l.time = 0.0;
    }
}

bool Animator::InMachineChain(int machine, int state) const {
    // Climbs from the state's own machine to the root, so a machine counts as holding the states
    // of its sub-machines too.
    for (int m = _states[static_cast<std::size_t>(state)].machine; m >= 0;
         m = _machines[static_cast<std::size_t>(m)].parent) {
        if (m == machine) return true;
    }
    return false;
}

template <class F>
void Animator::ForBehaviours(Range range, F&& call) {
    // The range is made of indices into _behaviours, which a new controller replaces. The check
    // before each call ends the walk once a callback has done that or destroyed the animator.
    const std::uint64_t generation = _generation;
    for (std::uint32_t i = range.first; i < range.first + range.count; ++i) {
        if (_generation != generation || IsDestroyed()) return;
        StateMachineBehaviour* behaviour = _behaviours[i].get();
        detail::Lifecycle::Guard(this, [&] { call(*behaviour); });
    }
}

void Animator::SwitchTo(int layerIndex, int to, double normalizedTime) {
    const std::uint64_t generation = _generation;
    auto alive = [&] { return _generation == generation && !IsDestroyed(); };
    // Leaves the old state from the inside out, then enters the new one from the outside in. Going
    // from Root.A.x to Root.B.y, machine A gets OnStateMachineExit and B gets OnStateMachineEnter,
    // while Root holds both states and gets neither.
    const int from = _layers[static_cast<std::size_t>(layerIndex)].current;
    if (from >= 0) {
        const State& old = _states[static_cast<std::size_t>(from)];
        // Taken before the layer changes, so that all exit calls see the old state and the time it
        // had reached.
        const AnimatorStateInfo info = InfoOf(_layers[static_cast<std::size_t>(layerIndex)]);
        // Copied because the reference to the old state ends if a callback replaces the
        // controller.
        const int oldMachine = old.machine;
        ForBehaviours(old.behaviours, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layerIndex); });
        // Each walk checks after every call that no callback rebound the animator.
        for (int m = oldMachine; m >= 0 && alive(); m = _machines[static_cast<std::size_t>(m)].parent) {
            ForBehaviours(_machines[static_cast<std::size_t>(m)].behaviours,
                          [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layerIndex); });
            if (!alive()) return;
        }
        // The second walk is for machines that are really left; one that also holds the new state
        // is passed over.
        for (int m = oldMachine; m >= 0 && alive(); m = _machines[static_cast<std::size_t>(m)].parent) {
            if (InMachineChain(m, to)) continue;
            const int path = _machines[static_cast<std::size_t>(m)].pathHash;
            ForBehaviours(_machines[static_cast<std::size_t>(m)].behaviours,
                          [&](StateMachineBehaviour& b) { b.OnStateMachineExit(*this, path); });
            if (!alive()) return;
        }
        if (!alive()) return;
    }
    // Looked up only now, after the exit callbacks, and reached only if the tables are still the
    // same.
    Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    layer.current = to;
    layer.time = normalizedTime;
    // Marks the first update of the state, at which events lying exactly on the starting time are
    // due as well.
    layer.fresh = true;
    layer.entering = to;
    // Cleared however the enter steps end.
    struct Entered {
        Animator& animator;
        int layer;
        std::uint64_t generation;
        ~Entered() {
            // After a rebind the index would refer to another controller's layers, so they are
            // left untouched.
            if (animator._generation == generation) animator._layers[static_cast<std::size_t>(layer)].entering = -1;
        }
    } entered{*this, layerIndex, generation};
    const State& now = _states[static_cast<std::size_t>(to)];
    // The machines of the new state, outer first: walked from the root by depth.
    int depth = 0;
    for (int m = now.machine; m >= 0; m = _machines[static_cast<std::size_t>(m)].parent) ++depth;
    // Machines know only their parent, so an outer level is reached by climbing from the inside.
    // At depth 3, level 0 is two steps up and level 2 is the state's own machine.
    auto machineAt = [&](int level) {
        int m = now.machine;
        for (int up = depth - 1 - level; up > 0; --up) m = _machines[static_cast<std::size_t>(m)].parent;
        return m;
    };
    for (int level = 0; level < depth && alive(); ++level) {
        const int m = machineAt(level);
        // A machine that already held the old state is not entered again. With no old state, all
        // machines of the chain are entered.
        if (from >= 0 && InMachineChain(m, from)) continue;
        const int path = _machines[static_cast<std::size_t>(m)].pathHash;
        ForBehaviours(_machines[static_cast<std::size_t>(m)].behaviours,
                      [&](StateMachineBehaviour& b) { b.OnStateMachineEnter(*this, path); });
    }
    if (!alive()) return;
    // The layer now stands at the new state, and all the enter calls share this one snapshot.
    const AnimatorStateInfo info = InfoOf(_layers[static_cast<std::size_t>(layerIndex)]);
    // Unlike the machine calls above, OnStateEnter goes to the behaviours of every machine around
    // the state, newly entered or not, and last to the state's own.
    for (int level = 0; level < depth && alive(); ++level)
        ForBehaviours(_machines[static_cast<std::size_t>(machineAt(level))].behaviours,
                      [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layerIndex); });
    if (alive())
        ForBehaviours(now.behaviours, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layerIndex); });
}

void Animator::Update(float deltaTime) {
    // A callback that updates the animator in the middle of a step is ignored.
    if (_stepping) return;
    Step(deltaTime * _speed);
}

bool Animator::Holds(const Transition& transition) const {
    // All conditions must hold, and a transition without any holds at once.
    for (std::uint32_t i = transition.conditions.first; i < transition.conditions.first + transition.conditions.count;
         ++i) {
        const Condition& c = _conditions[i];
        const Value& v = _values[static_cast<std::size_t>(c.value)];
        const bool isInt = v.parameter.type == Type::Int;
        // Integers are compared with the threshold as floats for Greater and Less, so an int of 3
        // is greater than 2.5.
        const float number = isInt ? static_cast<float>(v.intValue) : v.floatValue;
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = v.boolValue; break;
        case AnimatorConditionMode::IfNot: holds = !v.boolValue; break;
        case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
        case AnimatorConditionMode::Less: holds = number < c.threshold; break;
        // Equality compares whole numbers; the cast drops the threshold's fraction, so 2.7 matches
        // 2.
        case AnimatorConditionMode::Equals: holds = v.intValue == static_cast<int>(c.threshold); break;
        case AnimatorConditionMode::NotEqual: holds = v.intValue != static_cast<int>(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

const Animator::Transition* Animator::Ready(const Layer& layer) const {
    // Any-state transitions are tried before the state's own, each in its authored order, and the
    // first that is ready wins. The layer must have a current state.
    for (std::uint32_t i = layer.anyTransitions.first; i < layer.anyTransitions.first + layer.anyTransitions.count;
         ++i) {
        const Transition& t = _transitions[i];
        // Without this, an any-state transition whose conditions keep holding would restart its
        // own target at every step.
        if (t.to == layer.current) continue;
        // The layer's time counts whole runs and is not wrapped. An exit time of 0.75 is therefore
        // met from 0.75 on, including all later runs.
        if ((!t.hasExitTime || layer.time >= t.exitTime) && Holds(t)) return &t;
    }
    const Range own = _states[static_cast<std::size_t>(layer.current)].transitions;
    for (std::uint32_t i = own.first; i < own.first + own.count; ++i) {
        // Here a transition back to the same state is allowed and restarts it.
        const Transition& t = _transitions[i];
        if ((!t.hasExitTime || layer.time >= t.exitTime) && Holds(t)) return &t;
    }
    return nullptr;
}

bool Animator::StillRunning() const {
    if (IsDestroyed() || !GetSceneObject() || GetSceneObject()->IsDestroyed()) return false;
    // Being switched off ends the step only if the animator was on when it began, so an inactive
    // one can still be advanced through Update.
    if (_wasActive && !IsActiveAndEnabled()) return false;
    // The usual case: no destroy was queued since the step began, which spares the walk up the
    // parents.
    if (detail::Lifecycle::QueuedDestroyCount() == _queuedDestroys) return true;
    // A destroy queued by a handler, of the animator, its object or one of the object's parents.
    if (detail::Lifecycle::DestroyQueuedSince(_queuedDestroys, Id())) return false;
    for (const Transform* t = GetSceneObject()->GetTransform(); t; t = t->Parent()) {
        if (detail::Lifecycle::DestroyQueuedSince(_queuedDestroys, t->GetSceneObject()->Id())) return false;
    }
    return true;
}

// Returns false when the caller must stop walking events, because the controller changed or the
// animator may no longer run; an event nobody handles still returns true.
bool Animator::Deliver(const AnimationEvent& event) {
    const std::uint64_t generation = _generation;
    SceneObject* object = GetSceneObject();
    bool handled = false;
    // By index: a handler may add components.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* target = object->GetComponentAt(i);
        if (target->IsDestroyed()) continue;
        const AnimationEventHandlers::Handler* handler = AnimationEventHandlers::Find(*target, event.functionName);
        if (!handler) continue;
        handled = true;
        detail::Lifecycle::Guard(this, [&] { (*handler)(*target, event); });
        // Also keeps the loop from touching the object again once it is being destroyed.
        if (_generation != generation || !StillRunning()) return false;
    }
    // Each unhandled name is reported once per controller, and not at every loop of the clip.
    if (!handled && std::find(_unhandled.begin(), _unhandled.end(), event.functionName) == _unhandled.end()) {
        _unhandled.push_back(event.functionName);
        Warn("no component handles the animation event '" + event.functionName + "'");
    }
    return true;
}

void Animator::Pose(int layerIndex) {
    const Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    const std::shared_ptr<AnimationClip> clip = ClipOf(layer.current);
    if (!clip || clip->Curves().empty()) return;
    // A looping clip uses the fraction of its time and any other stops at its ends: 2.25 poses at
    // 0.25 of the clip in the first case and at its end in the second.
    const double run = clip->IsLooping() ? layer.time - std::floor(layer.time) : std::clamp(layer.time, 0.0, 1.0);
    clip->SampleAnimation(*GetSceneObject(), static_cast<float>(run * clip->Length()));
}

bool Animator::FireEvents(int layerIndex, double from, double to) {
    const Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    const bool fresh = layer.fresh;
    // Time running backwards fires nothing. Time standing still fires only at the state's first
    // update, for events exactly at its starting point.
    if (to < from || (to == from && !fresh)) return true;
    // Held for the walk: a handler may replace the clip in its override slot.
    const std::shared_ptr<AnimationClip> clip = ClipOf(layer.current);
    if (!clip || clip->Events().empty()) return true;
    const double length = clip->Length();
    // Event e of run k sits at k + e.time / length; it is due when it lies in (from, to], or [from, to]
    // at the state's first update. A clip that does not loop has one run, and its end is its last frame.
    auto due = [&](double at) { return (at > from || (fresh && at == from)) && at <= to; };
    if (!clip->IsLooping()) {
        // Times past 1 add nothing here, since no event sits later than the end of the single run.
        for (const AnimationEvent& e : clip->Events()) {
            const double at = length > 0.0 ? e.time / length : 0.0;
            if (due(at) && !Deliver(e)) return false;
        }
        return true;
    }
    // Going from 0.9 to 1.3 touches runs 0 and 1. An event at 0.5 s of a 2 s clip sits at 0.25 and
    // 1.25, and only the second is due.
    const double lastRun = std::floor(to);
    // Limits the walk to the latest kMaxLoopsPerUpdate runs, so a long step over a very short clip
    // does not fire events thousands of times. Those of earlier runs are skipped.
    const double firstRun = std::max(std::floor(from), lastRun - (kMaxLoopsPerUpdate - 1));
    for (double run = firstRun; run <= lastRun; run += 1.0) {
        for (const AnimationEvent& e : clip->Events()) {
            const double at = run + (length > 0.0 ? e.time / length : 0.0);
            if (due(at) && !Deliver(e)) return false;
        }
    }
    return true;
}

void Animator::Step(float dt) {
    if (_stepping) return;
    // Blocks steps started from callbacks and makes SetController keep replaced behaviours until
    // the end.
    _stepping = true;
    // StillRunning compares against these two values, so they must be recorded before the first
    // callback.
    _wasActive = IsActiveAndEnabled();
    _queuedDestroys = detail::Lifecycle::QueuedDestroyCount();
    const std::uint64_t generation = _generation;
    auto alive = [&] { return _generation == generation && StillRunning(); };
    // Layers go in order, so where two of them animate the same value, the later one's pose
    // stands.
    for (std::size_t i = 0; i < _layers.size() && alive(); ++i) {
        const int index = static_cast<int>(i);
        // A request from Play comes before the default state, even at the very first step.
        if (_layers[i].pending >= 0) {
            const int to = _layers[i].pending;
            // Cleared before the switch, so that a Play made by one of its callbacks is kept for
            // the next step.
            _layers[i].pending = -1;
            SwitchTo(index, to, _layers[i].pendingTime);
        } else if (_layers[i].current < 0 && _layers[i].defaultState >= 0) {
            SwitchTo(index, _layers[i].defaultState, 0.0);
        }
        if (!alive() || _layers[i].current < 0) continue;
        {
            const int current = _layers[i].current;
            const State& state = _states[static_cast<std::size_t>(current)];
            const double from = _layers[i].time;
            // Time is counted in runs of the clip: 0.5 s at speed 2 in a clip of 4 s adds 0.25. A
            // state entered just above already advances in this step.
            _layers[i].time += static_cast<double>(dt) * state.speed / RunLength(current);
            // Posing comes before the events, so handlers find the object as the clip has it at
            // the new time.
            Pose(index);
            const bool running = FireEvents(index, from, _layers[i].time);
            if (!running || !alive()) break;
            // Cleared only now, because FireEvents reads it.
            _layers[i].fresh = false;
        }
        // A handler may have rebound the animator.
        if (_layers[i].current < 0) continue;
        // One transition per layer and step. The state it enters starts at 0 and is first posed at
        // the next step.
        if (const Transition* transition = Ready(_layers[i])) {
            // Triggers are used up by the transition they fire.
            for (std::uint32_t c = transition->conditions.first;
                 c < transition->conditions.first + transition->conditions.count; ++c) {
                // Done before the switch, so a trigger set again by a callback survives. Triggers
                // outside this transition's conditions stay set.
                Value& v = _values[static_cast<std::size_t>(_conditions[c].value)];
                if (v.parameter.type == Type::Trigger) v.boolValue = false;
            }
            SwitchTo(index, transition->to, 0.0);
            if (!alive()) break;
            if (_layers[i].current < 0) continue;
        }
        // Looked up again because a transition may have changed the current state.
        const State& state = _states[static_cast<std::size_t>(_layers[i].current)];
        const AnimatorStateInfo info = InfoOf(_layers[i]);
        int depth = 0;
        for (int m = state.machine; m >= 0; m = _machines[static_cast<std::size_t>(m)].parent) ++depth;
        // Update calls go from the outermost machine inwards and end with the state's own
        // behaviours, as with OnStateEnter.
        for (int level = 0; level < depth && alive(); ++level) {
            int m = state.machine;
            for (int up = depth - 1 - level; up > 0; --up) m = _machines[static_cast<std::size_t>(m)].parent;
            ForBehaviours(_machines[static_cast<std::size_t>(m)].behaviours,
                          [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, index); });
        }
        if (alive())
            ForBehaviours(state.behaviours, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, index); });
    }
    _stepping = false;
    // No callback of this step is running any more, so the behaviours of replaced controllers can
    // go.
    _retired.clear();
}

void Animator::AdvanceAll(bool physics) {
    const std::vector<Animator*>& animators = InstanceList<Animator>::All();
    // The count is fixed before the loop, so animators created by callbacks wait for the next
    // call.
    const std::size_t count = animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i];
        if (animator->IsDestroyed() || !animator->IsActiveAndEnabled() || !animator->_controller) continue;
        // Called with physics true, this advances the animators in AnimatePhysics mode; called
        // with false, all the others. Each animator thus belongs to one of the two passes.
        if ((animator->_updateMode == AnimatorUpdateMode::AnimatePhysics) != physics) continue;
        const float dt =
            animator->_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // The animator's own speed scales the time here, and each state's speed is applied on top
        // of it in Step.
        animator->Step(dt * animator->_speed);
    }
}

} // namespace engine
