#pragma once
// The states of an animator controller, grouped in state machines (which may hold state machines),
// one root machine per layer. A state has a length in seconds and a speed; states and machines carry
// behaviours (StateMachineBehaviour.h). A machine's default state is where its layer starts.

#include "engine/render/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name;
    // Seconds of one run at speed 1; above 0.
    float length = 1.0f;
    float speed = 1.0f;
    StateMachineBehaviours behaviours;

    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        return engine::AddBehaviour<T>(behaviours, std::forward<Args>(args)...);
    }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("speed", speed);
        v("behaviours", behaviours);
    }
};

struct AnimatorStateMachine {
    std::string name;
    // The state the layer starts in (a state of this machine); empty: its first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateMachine> stateMachines;
    StateMachineBehaviours behaviours;

    // The references stay valid until the next state or machine is added to this machine.
    AnimatorState& AddState(std::string stateName, float stateLength = 1.0f, float stateSpeed = 1.0f) {
        AnimatorState& state = states.emplace_back();
        state.name = std::move(stateName);
        state.length = stateLength;
        state.speed = stateSpeed;
        return state;
    }
    AnimatorStateMachine& AddStateMachine(std::string machineName) {
        AnimatorStateMachine& machine = stateMachines.emplace_back();
        machine.name = std::move(machineName);
        return machine;
    }
    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        return engine::AddBehaviour<T>(behaviours, std::forward<Args>(args)...);
    }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("defaultState", defaultState);
        v("states", states);
        v("stateMachines", stateMachines);
        v("behaviours", behaviours);
    }
};

struct AnimatorControllerLayer {
    std::string name;
    AnimatorStateMachine stateMachine;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("stateMachine", stateMachine);
    }
};

} // namespace engine
