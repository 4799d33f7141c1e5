#pragma once
// Code attached by type to a state or a state machine of an animator controller, with its own fields.
// The controller holds the attached behaviours as data; every animator that takes the controller makes
// its own instance of each (Awake runs on it then), so two animators never share one.
//
// Steps, called by the animator as its states change (Animator.h):
//   on a state:          OnStateEnter, OnStateUpdate (each update while in it), OnStateExit;
//   on a state machine:  the same for every state in it or in a machine inside it, and
//                        OnStateMachineEnter / OnStateMachineExit when the animator comes into the
//                        machine from a state outside it, or leaves it for one outside it.
// A subclass registers with ENGINE_REGISTER_TYPE (base engine::StateMachineBehaviour), so that data can
// name it and animators can make their instances.

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = 0;

    // Once, when an animator has made this instance.
    virtual void Awake() {}
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator&, int /*stateMachinePathHash*/) {}

    template <class V>
    void Fields(V&) {}
};

inline StateMachineBehaviour::~StateMachineBehaviour() = default;

using StateMachineBehaviours = std::vector<std::unique_ptr<StateMachineBehaviour>>;

// Attaches a new T to a state's or a machine's list and gives it back for setting its fields.
template <class T, class... Args>
T& AddBehaviour(StateMachineBehaviours& list, Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *made;
    list.push_back(std::move(made));
    return added;
}

} // namespace engine
