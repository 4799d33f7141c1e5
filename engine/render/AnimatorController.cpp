/*
 * Builds a controller in code and checks one before use. Problem goes through the parameters first
 * and then layer by layer, gathering a layer's state names before it descends through machines,
 * states, transitions and conditions. The helpers share one convention: the first failure returns
 * its message and writes the data path to `field`, while "" means no failure and leaves `field`
 * untouched. The Add methods check nothing themselves, so bad names surface only when Problem
 * runs.
 */
#include "engine/render/AnimatorController.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cmath>
#include <set>

namespace engine {

ENGINE_REGISTER_TYPE(AnimatorController, "Engine.AnimatorController", "Engine", RuntimeAnimatorController);

namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// What a layer's transitions are checked against.
struct LayerNames {
    // Borrowed from the controller being checked, so a LayerNames must not outlive it.
    const std::vector<AnimatorControllerParameter>& parameters;
    // Every state of the layer by name and by full path.
    std::set<std::string> states;

    // Enters each state twice and then recurses into the sub-machines. With path "Base", a state
    // "Attack" in sub-machine "Combat" gives "Attack" and "Base.Combat.Attack". The path starts at
    // the layer's name; the root machine's own name is not used.
    void Gather(const AnimatorStateMachine& machine, const std::string& path) {
        for (const AnimatorState& state : machine.states) {
            states.insert(state.name);
            states.insert(path + "." + state.name);
        }
        for (const AnimatorStateMachine& sub : machine.stateMachines) Gather(sub, path + "." + sub.name);
    }
};

// Float parameters have no equality test: a Float with Equals is refused, an Int with Equals
// passes.
bool Tests(Mode mode, Type type) {
    switch (mode) {
    case Mode::If:
    case Mode::IfNot: return type == Type::Bool || type == Type::Trigger;
    case Mode::Greater:
    case Mode::Less: return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual: return type == Type::Int;
    }
    return false;
}

// Checks the destination, then the exit time, then the conditions in order. `at` is the
// transition's own path, such as "layers[0].stateMachine.states[2].transitions[1]", and the
// failing member is appended to it.
std::string TransitionProblem(const AnimatorStateTransition& transition, const LayerNames& layer, const std::string& at,
                              std::string& field) {
    if (layer.states.count(transition.destinationState) == 0) {
        field = at + ".destinationState";
        return "state '" + transition.destinationState + "' is not a state of this layer";
    }
    // An exit time that is not used may hold any value.
    if (transition.hasExitTime && !std::isfinite(transition.exitTime)) {
        field = at + ".exitTime";
        return "the exit time must be finite";
    }
    for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
        const AnimatorCondition& condition = transition.conditions[i];
        const std::string place = at + ".conditions[" + std::to_string(i) + "]";
        const AnimatorControllerParameter* found = nullptr;
        for (const AnimatorControllerParameter& p : layer.parameters) {
            // No break is needed: Problem has already refused duplicate parameter names, so at
            // most one matches.
            if (p.name == condition.parameter) found = &p;
        }
        if (!found) {
            field = place + ".parameter";
            return "parameter '" + condition.parameter + "' does not exist";
        }
        // A mode read as a bare number may match no enumerator; its name is then empty, and the
        // message has to show the number instead.
        const std::string_view mode = base::runtime::EnumName(condition.mode);
        if (mode.empty()) {
            field = place + ".mode";
            return "mode " + std::to_string(static_cast<int>(condition.mode)) + " is not a condition mode";
        }
        if (!Tests(condition.mode, found->type)) {
            field = place + ".mode";
            return "a condition '" + std::string(mode) + "' cannot test parameter '" + found->name + "', a " +
                   std::string(base::runtime::EnumName(found->type));
        }
    }
    return "";
}

std::string TransitionsProblem(const std::vector<AnimatorStateTransition>& transitions, const LayerNames& layer,
                               const std::string& at, std::string& field) {
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        std::string problem = TransitionProblem(transitions[i], layer, at + "[" + std::to_string(i) + "]", field);
        if (!problem.empty()) return problem;
    }
    return "";
}

std::string MachineProblem(const AnimatorStateMachine& machine, const LayerNames& layer, const std::string& at,
                           std::string& field) {
    // Names are unique per machine only: two machines of one layer may both have an "Idle", which
    // their full paths tell apart.
    std::set<std::string> names;
    for (std::size_t i = 0; i < machine.states.size(); ++i) {
        const AnimatorState& state = machine.states[i];
        const std::string place = at + ".states[" + std::to_string(i) + "]";
        if (state.name.empty()) {
            field = place + ".name";
            return "a state needs a name";
        }
        if (!names.insert(state.name).second) {
            field = place + ".name";
            return "state '" + state.name + "' is given twice";
        }
        // Written as !(length > 0) so that NaN is refused as well as 0 and negative values. With a
        // clip the length is not looked at.
        if (!state.clip && (!(state.length > 0.0f) || !std::isfinite(state.length))) {
            field = place + ".length";
            return "the length of state '" + state.name + "' must be above 0";
        }
        // Zero and negative speeds pass; only infinities and NaN are refused.
        if (!std::isfinite(state.speed)) {
            field = place + ".speed";
            return "the speed of state '" + state.name + "' must be finite";
        }
        std::string problem = TransitionsProblem(state.transitions, layer, place + ".transitions", field);
        if (!problem.empty()) return problem;
    }
    // Looks in this machine's direct states, not in the layer's set, so a default state inside a
    // sub-machine is refused. It has to follow the loop that fills `names`.
    if (!machine.defaultState.empty() && names.count(machine.defaultState) == 0) {
        field = at + ".defaultState";
        return "default state '" + machine.defaultState + "' is not a state of this machine";
    }
    std::string problem = TransitionsProblem(machine.anyStateTransitions, layer, at + ".anyStateTransitions", field);
    if (!problem.empty()) return problem;
    for (std::size_t i = 0; i < machine.stateMachines.size(); ++i) {
        const std::string place = at + ".stateMachines[" + std::to_string(i) + "]";
        if (machine.stateMachines[i].name.empty()) {
            field = place + ".name";
            return "a state machine needs a name";
        }
        // The same `layer` is handed down, so transitions in a sub-machine may lead to states
        // anywhere in the layer.
        problem = MachineProblem(machine.stateMachines[i], layer, place, field);
        if (!problem.empty()) return problem;
    }
    return "";
}

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::Create(std::string name) {
    auto controller = Asset::CreateInstance<AnimatorController>();
    controller->SetName(std::move(name));
    return controller;
}

// The new parameter starts with zero and false defaults; the caller sets the one for its type
// through the returned reference.
AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter& parameter = _parameters.emplace_back();
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    AnimatorControllerLayer& layer = _layers.emplace_back();
    // The root machine takes a copy of the layer's name; this must come before the move below,
    // which gives the string away.
    layer.stateMachine.name = name;
    layer.name = std::move(name);
    return layer;
}

std::string AnimatorController::Problem(std::string& field) const {
    std::set<std::string> names;
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        const AnimatorControllerParameter& p = _parameters[i];
        const std::string place = "parameters[" + std::to_string(i) + "]";
        // The empty test comes first, so an empty name never enters the set and gets its own
        // message instead of counting as a duplicate.
        if (p.name.empty() || !names.insert(p.name).second) {
            field = place + ".name";
            return p.name.empty() ? "a parameter needs a name" : "parameter '" + p.name + "' is given twice";
        }
        if (base::runtime::EnumName(p.type).empty()) {
            field = place + ".type";
            return "type " + std::to_string(static_cast<int>(p.type)) + " is not a parameter type";
        }
    }
    std::set<std::string> layers;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const std::string place = "layers[" + std::to_string(i) + "]";
        if (_layers[i].name.empty() || !layers.insert(_layers[i].name).second) {
            field = place + ".name";
            return _layers[i].name.empty() ? "a layer needs a name" : "layer '" + _layers[i].name + "' is given twice";
        }
        // Built anew for each layer, so a transition cannot name a state of another layer. The
        // parameters have all passed their checks by now, which the condition checks rely on.
        LayerNames layer{_parameters, {}};
        layer.Gather(_layers[i].stateMachine, _layers[i].name);
        std::string problem = MachineProblem(_layers[i].stateMachine, layer, place + ".stateMachine", field);
        if (!problem.empty()) return problem;
    }
    return "";
}

} // namespace engine
