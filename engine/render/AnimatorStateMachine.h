#pragma once
// The states of an animator controller, grouped in state machines (which may hold state machines),
// one root machine per layer. A state plays a clip (without one it lasts `length` seconds) at a speed
// and has transitions to other states; a machine's any-state transitions lead from every state of its
// layer. States and machines carry behaviours (StateMachineBehaviour.h). A machine's default state is
// where its layer starts.

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorStateTransition.h"
#include "engine/render/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name;
    // What the state plays; its length stands for the state's when there is one.
    std::shared_ptr<AnimationClip> clip;
    // Seconds of one run at speed 1 without a clip; above 0.
    float length = 1.0f;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    StateMachineBehaviours behaviours;

    // The reference stays valid until the next transition is added to this state.
    AnimatorStateTransition& AddTransition(std::string destination, bool withExitTime = false, float exit = 1.0f) {
        AnimatorStateTransition& t = transitions.emplace_back();
        t.destinationState = std::move(destination);
        t.hasExitTime = withExitTime;
        t.exitTime = exit;
        return t;
    }

    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        return engine::AddBehaviour<T>(behaviours, std::forward<Args>(args)...);
    }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("length", length);
        v("speed", speed);
        v("transitions", transitions);
        v("behaviours", behaviours);
    }
};

struct AnimatorStateMachine {
    std::string name;
    // The state the layer starts in (a state of this machine); empty: its first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateMachine> stateMachines;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    StateMachineBehaviours behaviours;

    // The references stay valid until the next state, machine or transition is added to this machine.
    AnimatorState& AddState(std::string stateName, float stateLength = 1.0f, float stateSpeed = 1.0f) {
        AnimatorState& state = states.emplace_back();
        state.name = std::move(stateName);
        state.length = stateLength;
        state.speed = stateSpeed;
        return state;
    }
    AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> stateClip, float stateSpeed = 1.0f) {
        AnimatorState& state = AddState(std::move(stateName), 1.0f, stateSpeed);
        state.clip = std::move(stateClip);
        return state;
    }
    AnimatorStateMachine& AddStateMachine(std::string machineName) {
        AnimatorStateMachine& machine = stateMachines.emplace_back();
        machine.name = std::move(machineName);
        return machine;
    }
    AnimatorStateTransition& AddAnyStateTransition(std::string destination) {
        AnimatorStateTransition& t = anyStateTransitions.emplace_back();
        t.destinationState = std::move(destination);
        return t;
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
        v("anyStateTransitions", anyStateTransitions);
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
