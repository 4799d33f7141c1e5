#include "engine/render/Animator.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldWriter.h"
#include "engine/assets/Json.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/InstanceList.h"
#include "platform/runtime/TypeCatalogue.h"

#include <cmath>
#include <stdexcept>
#include <typeindex>

namespace engine {

ENGINE_REGISTER_TYPE(Animator, "Engine.Animator", "Engine", Behaviour);

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

namespace {

using Type = AnimatorControllerParameterType;
using platform::runtime::TypeCatalogue;

std::string TypeName(Type type) { return std::string(platform::runtime::EnumName(type)); }

// A new instance of a behaviour with the same fields, made through the type registry.
std::unique_ptr<StateMachineBehaviour> Copy(const StateMachineBehaviour& prototype) {
    const DescribedType* type = DescribedType::Find(std::type_index(typeid(prototype)));
    if (!type || !type->createRecord) {
        const auto* info = TypeCatalogue::Find(std::type_index(typeid(prototype)));
        throw std::invalid_argument("State machine behaviour type '" +
                                    (info ? info->FullName() : std::string(typeid(prototype).name())) +
                                    "' is not registered for data, so animators cannot make their own");
    }
    Json fields;
    FieldWriter writer;
    writer.WriteDescribed(*type, dynamic_cast<const void*>(&prototype), fields);
    void* raw = type->createRecord();
    std::unique_ptr<StateMachineBehaviour> made(
        static_cast<StateMachineBehaviour*>(TypeCatalogue::Cast(raw, type->type, typeid(StateMachineBehaviour))));
    FieldReader reader("state machine behaviour");
    reader.ReadDescribed(*type, raw, fields);
    return made;
}

} // namespace

// Everything a controller binds to, built aside so that a failed bind changes nothing.
struct Animator::Tables {
    std::vector<Value> values;
    std::vector<Machine> machines;
    std::vector<State> states;
    std::vector<Layer> layers;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;

    Range Copies(const std::vector<std::unique_ptr<StateMachineBehaviour>>& prototypes) {
        Range range{static_cast<std::uint32_t>(behaviours.size()), 0};
        for (const auto& prototype : prototypes) {
            if (prototype) behaviours.push_back(Copy(*prototype));
        }
        range.count = static_cast<std::uint32_t>(behaviours.size()) - range.first;
        return range;
    }

    void Bind(const AnimatorStateMachine& machine, int layer, int parent, const std::string& path) {
        const int index = static_cast<int>(machines.size());
        machines.push_back({StringToHash(path), parent, Copies(machine.behaviours)});
        for (const AnimatorState& s : machine.states) {
            State state;
            state.shortHash = StringToHash(s.name);
            state.fullHash = StringToHash(path + "." + s.name);
            state.layer = layer;
            state.machine = index;
            state.length = s.length;
            state.speed = s.speed;
            state.behaviours = Copies(s.behaviours);
            if (parent < 0 && s.name == machine.defaultState)
                layers[static_cast<std::size_t>(layer)].defaultState = static_cast<int>(states.size());
            states.push_back(state);
        }
        for (const AnimatorStateMachine& sub : machine.stateMachines) Bind(sub, layer, index, path + "." + sub.name);
    }
};

Animator::Animator() { InstanceList<Animator>::Join(this); }

Animator::~Animator() { InstanceList<Animator>::Leave(this); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    Tables tables;
    if (controller) {
        std::string field;
        const std::string problem = controller->Problem(field);
        if (!problem.empty())
            throw std::invalid_argument("Animator controller '" + controller->Name() + "' at " + field + ": " +
                                        problem);
        for (const AnimatorControllerParameter& p : controller->Parameters())
            tables.values.push_back({p, StringToHash(p.name), p.defaultFloat, p.defaultInt, p.defaultBool});
        for (std::size_t i = 0; i < controller->Layers().size(); ++i) {
            const AnimatorControllerLayer& layer = controller->Layers()[i];
            tables.layers.push_back({layer.name});
            const std::size_t first = tables.states.size();
            tables.Bind(layer.stateMachine, static_cast<int>(i), -1, layer.name);
            // Without a named default the layer starts in its first state.
            if (tables.layers.back().defaultState < 0 && tables.states.size() > first)
                tables.layers.back().defaultState = static_cast<int>(first);
        }
    }
    _controller = std::move(controller);
    _values = std::move(tables.values);
    _machines = std::move(tables.machines);
    _states = std::move(tables.states);
    _layers = std::move(tables.layers);
    if (_stepping) {
        for (auto& b : _behaviours) _retired.push_back(std::move(b));
    }
    _behaviours = std::move(tables.behaviours);
    ++_generation;
    for (const auto& b : _behaviours) detail::Lifecycle::Guard(this, [&b] { b->Awake(); });
}

const AnimatorControllerParameter& Animator::GetParameter(int index) const {
    if (index < 0 || index >= ParameterCount())
        throw std::out_of_range("Animator parameter " + std::to_string(index) + " is outside 0.." +
                                std::to_string(ParameterCount() - 1));
    return _values[static_cast<std::size_t>(index)].parameter;
}

void Animator::Warn(const std::string& problem) const {
    Log::Warning("Animator on '" + GetSceneObject()->Name() + "': " + problem, this);
}

std::string Animator::Described(int hash, std::string_view name) const {
    auto quoted = [](std::string_view text) {
        std::string q(1, '\'');
        q += text;
        q += '\'';
        return q;
    };
    if (!name.empty()) return quoted(name);
    for (const Value& v : _values) {
        if (v.hash == hash) return quoted(v.parameter.name);
    }
    return "with hash " + std::to_string(hash);
}

Animator::Value* Animator::FindValue(int hash, std::string_view name, Type type, bool write) const {
    for (const Value& v : _values) {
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
    if (Value* v = FindValue(StringToHash(name), name, Type::Float, true)) v->floatValue = value;
}
void Animator::SetFloat(int hash, float value) {
    if (Value* v = FindValue(hash, {}, Type::Float, true)) v->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = FindValue(StringToHash(name), name, Type::Float, false);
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
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        const int playing = l.pending >= 0 ? l.pending : l.current;
        if (playing == found) return;
        normalizedTime = 0.0f;
    }
    l.pending = found;
    l.pendingTime = std::isnan(normalizedTime) ? 0.0 : static_cast<double>(normalizedTime);
}

bool Animator::HasState(int layer, int stateHash) const {
    for (const State& s : _states) {
        if (s.layer == layer && (s.shortHash == stateHash || s.fullHash == stateHash)) return true;
    }
    return false;
}

AnimatorStateInfo Animator::InfoOf(const Layer& layer) const {
    if (layer.current < 0) return {};
    const State& s = _states[static_cast<std::size_t>(layer.current)];
    return {s.fullHash, s.shortHash, static_cast<float>(layer.time), s.length, s.speed};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        Warn("layer " + std::to_string(layer) + " does not exist");
        return {};
    }
    return InfoOf(_layers[static_cast<std::size_t>(layer)]);
}

void Animator::Rebind() {
    for (Value& v : _values) {
        v.floatValue = v.parameter.defaultFloat;
        v.intValue = v.parameter.defaultInt;
        v.boolValue = v.parameter.defaultBool;
    }
    for (Layer& l : _layers) {
        l.current = -1;
        l.pending = -1;
        l.time = 0.0;
    }
}

bool Animator::InMachineChain(int machine, int state) const {
    for (int m = _states[static_cast<std::size_t>(state)].machine; m >= 0;
         m = _machines[static_cast<std::size_t>(m)].parent) {
        if (m == machine) return true;
    }
    return false;
}

template <class F>
void Animator::ForBehaviours(Range range, F&& call) {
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
    const int from = _layers[static_cast<std::size_t>(layerIndex)].current;
    if (from >= 0) {
        const State& old = _states[static_cast<std::size_t>(from)];
        const AnimatorStateInfo info = InfoOf(_layers[static_cast<std::size_t>(layerIndex)]);
        const int oldMachine = old.machine;
        ForBehaviours(old.behaviours, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layerIndex); });
        // Each walk checks after every call that no callback rebound the animator.
        for (int m = oldMachine; m >= 0 && alive(); m = _machines[static_cast<std::size_t>(m)].parent) {
            ForBehaviours(_machines[static_cast<std::size_t>(m)].behaviours,
                          [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layerIndex); });
            if (!alive()) return;
        }
        for (int m = oldMachine; m >= 0 && alive(); m = _machines[static_cast<std::size_t>(m)].parent) {
            if (InMachineChain(m, to)) continue;
            const int path = _machines[static_cast<std::size_t>(m)].pathHash;
            ForBehaviours(_machines[static_cast<std::size_t>(m)].behaviours,
                          [&](StateMachineBehaviour& b) { b.OnStateMachineExit(*this, path); });
            if (!alive()) return;
        }
        if (!alive()) return;
    }
    Layer& layer = _layers[static_cast<std::size_t>(layerIndex)];
    layer.current = to;
    layer.time = normalizedTime;
    const State& now = _states[static_cast<std::size_t>(to)];
    // The machines of the new state, outer first: walked from the root by depth.
    int depth = 0;
    for (int m = now.machine; m >= 0; m = _machines[static_cast<std::size_t>(m)].parent) ++depth;
    auto machineAt = [&](int level) {
        int m = now.machine;
        for (int up = depth - 1 - level; up > 0; --up) m = _machines[static_cast<std::size_t>(m)].parent;
        return m;
    };
    for (int level = 0; level < depth && alive(); ++level) {
        const int m = machineAt(level);
        if (from >= 0 && InMachineChain(m, from)) continue;
        const int path = _machines[static_cast<std::size_t>(m)].pathHash;
        ForBehaviours(_machines[static_cast<std::size_t>(m)].behaviours,
                      [&](StateMachineBehaviour& b) { b.OnStateMachineEnter(*this, path); });
    }
    if (!alive()) return;
    const AnimatorStateInfo info = InfoOf(_layers[static_cast<std::size_t>(layerIndex)]);
    for (int level = 0; level < depth && alive(); ++level)
        ForBehaviours(_machines[static_cast<std::size_t>(machineAt(level))].behaviours,
                      [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layerIndex); });
    if (alive())
        ForBehaviours(now.behaviours, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layerIndex); });
}

void Animator::Update(float deltaTime) {
    if (_stepping) return;
    Step(deltaTime * _speed);
}

void Animator::Step(float dt) {
    if (_stepping) return;
    _stepping = true;
    const std::uint64_t generation = _generation;
    auto alive = [&] { return _generation == generation && !IsDestroyed(); };
    for (std::size_t i = 0; i < _layers.size() && alive(); ++i) {
        const int index = static_cast<int>(i);
        if (_layers[i].pending >= 0) {
            const int to = _layers[i].pending;
            _layers[i].pending = -1;
            SwitchTo(index, to, _layers[i].pendingTime);
        } else if (_layers[i].current < 0 && _layers[i].defaultState >= 0) {
            SwitchTo(index, _layers[i].defaultState, 0.0);
        }
        if (!alive() || _layers[i].current < 0) continue;
        const State& state = _states[static_cast<std::size_t>(_layers[i].current)];
        _layers[i].time += static_cast<double>(dt) * state.speed / state.length;
        const AnimatorStateInfo info = InfoOf(_layers[i]);
        int depth = 0;
        for (int m = state.machine; m >= 0; m = _machines[static_cast<std::size_t>(m)].parent) ++depth;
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
    _retired.clear();
}

void Animator::AdvanceAll(bool physics) {
    const std::vector<Animator*>& animators = InstanceList<Animator>::All();
    const std::size_t count = animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i];
        if (animator->IsDestroyed() || !animator->IsActiveAndEnabled() || !animator->_controller) continue;
        if ((animator->_updateMode == AnimatorUpdateMode::AnimatePhysics) != physics) continue;
        const float dt =
            animator->_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        animator->Step(dt * animator->_speed);
    }
}

} // namespace engine
