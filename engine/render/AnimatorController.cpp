#include "engine/render/AnimatorController.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cmath>
#include <set>

namespace engine {

ENGINE_REGISTER_TYPE(AnimatorController, "Engine.AnimatorController", "Engine", Asset);

namespace {

std::string MachineProblem(const AnimatorStateMachine& machine, const std::string& at, std::string& field) {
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
        if (!(state.length > 0.0f) || !std::isfinite(state.length)) {
            field = place + ".length";
            return "the length of state '" + state.name + "' must be above 0";
        }
        if (!std::isfinite(state.speed)) {
            field = place + ".speed";
            return "the speed of state '" + state.name + "' must be finite";
        }
    }
    if (!machine.defaultState.empty() && names.count(machine.defaultState) == 0) {
        field = at + ".defaultState";
        return "default state '" + machine.defaultState + "' is not a state of this machine";
    }
    for (std::size_t i = 0; i < machine.stateMachines.size(); ++i) {
        const std::string place = at + ".stateMachines[" + std::to_string(i) + "]";
        if (machine.stateMachines[i].name.empty()) {
            field = place + ".name";
            return "a state machine needs a name";
        }
        std::string problem = MachineProblem(machine.stateMachines[i], place, field);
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

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter& parameter = _parameters.emplace_back();
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    AnimatorControllerLayer& layer = _layers.emplace_back();
    layer.stateMachine.name = name;
    layer.name = std::move(name);
    return layer;
}

std::string AnimatorController::Problem(std::string& field) const {
    std::set<std::string> names;
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        const AnimatorControllerParameter& p = _parameters[i];
        const std::string place = "parameters[" + std::to_string(i) + "]";
        if (p.name.empty() || !names.insert(p.name).second) {
            field = place + ".name";
            return p.name.empty() ? "a parameter needs a name" : "parameter '" + p.name + "' is given twice";
        }
        if (platform::runtime::EnumName(p.type).empty()) {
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
        std::string problem = MachineProblem(_layers[i].stateMachine, place + ".stateMachine", field);
        if (!problem.empty()) return problem;
    }
    return "";
}

} // namespace engine
