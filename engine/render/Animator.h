#pragma once
// Plays an animator controller: typed parameters set and read by name or by a stable hash of the name
// (StringToHash), and per layer a current state whose normalised time advances by the elapsed time
// times the animator's speed and the state's speed, over the length of the state's clip (or the
// state's own length without one). Advances after LateUpdate (scaled time, or unscaled with
// UnscaledTime) or, with AnimatePhysics, after each fixed step; by hand with Update(dt). A clip that
// does not loop stays on its last frame; the normalised time goes on past 1.
//
// Each update, layer by layer: a state asked for by Play (or, at the first update, the default state)
// is entered; time advances and the clip's events fire (below); the transitions are tried, those from
// any state first, then the current state's, in their order, and the first whose conditions hold (and
// whose exit time is reached) switches at once, using up the triggers it tests; then OnStateUpdate. A
// transition from any state never re-enters the state it leads to while that state is current.
//
// A switch, by Play or by a transition, runs the behaviours' steps (StateMachineBehaviour.h) in this
// order: OnStateExit of the old state (its own behaviours, then its machines' from the inner one out),
// OnStateMachineExit of the machines left (inner first), OnStateMachineEnter of the machines entered
// (outer first), OnStateEnter of the new state (machines' behaviours outer first, then its own); during
// the enter steps the layer's next clip is the new state's clip. Disabling keeps the states; Rebind
// starts over.
//
// Events: every event whose time the clip passed in an update fires once, in time order (a state's
// first update includes its start), also when one update passes several, and again on each loop of a
// looping clip (at most kMaxLoopsPerUpdate loops per update). An event goes to each component on the
// animator's object whose type has a handler of its name (AnimationEventHandlers.h), in component
// order, enabled or not; an event nobody handles gives one warning per animator and name. The handlers
// run inside the animator's update, so after LateUpdate and before rendering (after a fixed step with
// AnimatePhysics). A handler that destroys, disables or deactivates the animator or its object, or
// gives it another controller, ends the update: later events are not fired.
//
// An unknown parameter, state or layer, or a parameter of another type, gives a warning naming it and
// changes nothing.

#include "base/runtime/EnumReflection.h"
#include "engine/core/Behaviour.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/AnimatorClipInfo.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorStateInfo.h"
#include "engine/render/RuntimeAnimatorController.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RenderSystems;

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
PLATFORM_REFLECT_ENUM(AnimatorUpdateMode, Normal, AnimatePhysics, UnscaledTime);

class Animator : public Behaviour {
public:
    // Play's default: a state playing already goes on where it is; another one starts at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // A looping clip fires the events of at most this many loops in one update (the latest ones).
    static constexpr int kMaxLoopsPerUpdate = 16;

    // The stable 32-bit hash of a name (FNV-1a over its bytes), the same in every process.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    Animator();
    ~Animator() override;

    // An authored controller or an override controller.
    const std::shared_ptr<RuntimeAnimatorController>& Controller() const { return _controller; }
    // Binds at once: the parameters take their defaults, every layer goes back to its default state
    // (entered at the next update), and the animator makes its own instance of every behaviour, whose
    // Awake runs. Throws std::invalid_argument for a controller with a problem (AnimatorController::
    // Problem) or a behaviour whose type is not registered; the animator then keeps what it had.
    void SetController(std::shared_ptr<RuntimeAnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    int ParameterCount() const { return static_cast<int>(_values.size()); }
    // Throws std::out_of_range outside 0..ParameterCount() - 1.
    const AnimatorControllerParameter& GetParameter(int index) const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    // Also reads whether a trigger is set.
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    // A trigger stays set until reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    // Every bool parameter back to its default; floats, ints and triggers keep their values.
    void ResetBools();

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // -1 for an unknown name.
    int GetLayerIndex(std::string_view name) const;

    // Layer -1 takes the first layer that has the state. A normalised time of NaN counts as 0.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, int stateHash) const;
    // All zero before the layer's first update; a warning and zero for an unknown layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The clip the layer's current state plays (none before its first update or for a state without a
    // clip). The filling forms reuse `out`'s storage.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    void GetCurrentAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& out) const;
    int GetCurrentAnimatorClipInfoCount(int layer) const;
    // The clip of the state being entered, during its enter steps; none at other times.
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    void GetNextAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& out) const;
    int GetNextAnimatorClipInfoCount(int layer) const;

    // Advances by dt seconds (times the animator's speed) now. Ignored inside its own steps.
    void Update(float deltaTime);
    // Parameters back to their defaults, every layer back to its default state at the next update.
    void Rebind();

    // This animator's instances of the controller's behaviours.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : _behaviours) {
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& b : _behaviours) {
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        }
        return out;
    }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v.Property(
            "controller", [this] { return _controller; },
            [this](std::shared_ptr<RuntimeAnimatorController> c) { SetController(std::move(c)); });
        v("speed", _speed);
        v("updateMode", _updateMode);
    }

private:
    friend class RenderSystems;

    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Value {
        AnimatorControllerParameter parameter;
        int hash = 0;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct Machine {
        int pathHash = 0;
        int parent = -1;
        Range behaviours;
    };
    struct State {
        int shortHash = 0;
        int fullHash = 0;
        int layer = 0;
        int machine = 0;
        // The authored clip; what plays is the controller's ClipFor of it.
        std::shared_ptr<AnimationClip> clip;
        float length = 1.0f;
        float speed = 1.0f;
        Range behaviours;
        Range transitions;
    };
    struct Condition {
        int value = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int to = 0;
        Range conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
    };
    struct Layer {
        std::string name;
        int defaultState = -1;
        int current = -1;
        double time = 0.0;
        int pending = -1;
        double pendingTime = 0.0;
        // The state whose enter steps run, else -1.
        int entering = -1;
        // The current state has not had an update since it was entered.
        bool fresh = false;
        Range anyTransitions;
    };
    struct Tables;

    static void AdvanceAll(bool physics);
    void Step(float dt);
    void SwitchTo(int layer, int state, double normalizedTime);
    // Poses the object as the layer's clip stands now (a clip that does not loop holds its last frame).
    void Pose(int layer);
    // Fires the events of the current state's clip between the two normalised times; false when an
    // event handler ended the update.
    bool FireEvents(int layer, double from, double to);
    bool Deliver(const AnimationEvent& event);
    bool StillRunning() const;
    // The transition to take from the layer's current state now, or null.
    const Transition* Ready(const Layer& layer) const;
    bool Holds(const Transition& transition) const;
    std::shared_ptr<AnimationClip> ClipOf(int state) const;
    // Seconds of one run of the state at speed 1.
    float RunLength(int state) const;
    // The clip of the layer's current or entering state (`state` picks which).
    void ClipInfo(int layer, int Layer::*state, std::vector<AnimatorClipInfo>& out) const;
    int ClipInfoCount(int layer, int Layer::*state) const;
    const Layer* LayerAt(int layer) const;
    AnimatorStateInfo InfoOf(const Layer& layer) const;
    bool InMachineChain(int machine, int state) const;
    template <class F>
    void ForBehaviours(Range range, F&& call);

    Value* FindValue(int hash, std::string_view name, AnimatorControllerParameterType type, bool write) const;
    void Warn(const std::string& problem) const;
    std::string Described(int hash, std::string_view name) const;
    void PlayState(int hash, std::string_view name, int layer, float normalizedTime);

    std::shared_ptr<RuntimeAnimatorController> _controller;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    std::vector<Value> _values;
    std::vector<Machine> _machines;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<Condition> _conditions;
    std::vector<Layer> _layers;
    std::vector<std::unique_ptr<StateMachineBehaviour>> _behaviours;
    // Instances replaced while a step runs live until it ends.
    std::vector<std::unique_ptr<StateMachineBehaviour>> _retired;
    // Event names nobody handled, each warned about once.
    std::vector<std::string> _unhandled;
    std::uint64_t _generation = 0;
    // While stepping: whether the animator was active, and the destroys queued before the step.
    bool _wasActive = false;
    std::size_t _queuedDestroys = 0;
    bool _stepping = false;
};

} // namespace engine
