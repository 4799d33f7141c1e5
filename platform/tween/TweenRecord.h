#pragma once
// Library-internal: the state of one tween or sequence. Records live in the registry's pool
// (TweenRegistry.h) at stable addresses and are reused; handles (Tween.h) reach them by slot and
// generation, so a handle to a killed tween reads as inactive instead of touching a reused record.

#include "platform/tween/AxisConstraint.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/ScrambleMode.h"
#include "platform/tween/ShakeShape.h"
#include "platform/tween/UpdateKind.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/AnimationCurve.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform::tween::detail {

using Callback = std::function<void()>;
using EaseFunction = std::function<float(float elapsed, float duration)>;

// A tween of a value between a start read when it starts and an end.
template <class T>
struct ValueSlotOf {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};
    T change{};
};

// A rotation to Euler angles by a rotate mode.
struct RotationSlot {
    std::function<engine::Quaternion()> getter;
    std::function<void(engine::Quaternion)> setter;
    engine::Vector3 endEuler;
    RotateMode mode = RotateMode::Fast;
    engine::Quaternion start;
    engine::Quaternion end;
    engine::Vector3 startEuler;
};

// A punch or a shake of a 3-vector around its start value (PunchShape.h, ShakeShape.h).
struct GeneratorSlot {
    std::function<engine::Vector3()> getter;
    std::function<void(engine::Vector3)> setter;
    bool isShake = false;
    engine::Vector3 punch;
    int halfSwings = 1;
    float elasticity = 1.0f;
    ShakeShape::Settings shake;
    engine::Vector3 start;
};

// A jump: from the start to `end` along the straight line while hopping `jumps` times, each an arc
// `power` high on y above that line (Jumps.h).
struct JumpSlot {
    std::function<engine::Vector3()> getter;
    std::function<void(engine::Vector3)> setter;
    engine::Vector3 end;
    float power = 0.0f;
    int jumps = 1;
    engine::Vector3 start;
    engine::Vector3 change;
};

// A blendable change: each step adds to the property what its own progress moved since the last one,
// so several can run on one property at once. `by` is given, or (not relative) the end minus the
// value read at the start.
template <class T>
struct BlendSlotOf {
    std::function<T()> getter;
    std::function<void(T)> setter;
    bool relative = true;
    T end{};
    T by{};
    T applied{};
};

// A blendable turn by Euler angles: about the world axes, or the object's own with LocalAxisAdd.
struct BlendRotationSlot {
    std::function<engine::Quaternion()> getter;
    std::function<void(engine::Quaternion)> setter;
    engine::Vector3 byEuler;
    bool local = false;
    engine::Quaternion applied;
};

// A turn to look at a point; the end rotation is found when it starts, from the position then.
struct LookAtSlot {
    std::function<engine::Quaternion()> getter;
    std::function<void(engine::Quaternion)> setter;
    std::function<engine::Vector3()> position;
    engine::Vector3 towards;
    AxisConstraint constraint = AxisConstraint::None;
    engine::Vector3 up;
    engine::Quaternion start;
    engine::Quaternion end;
};

// A text typed from its start value toward `end` (TextTyping.h); `text` is the buffer each step
// writes into before it is set.
struct TextSlot {
    std::function<std::string()> getter;
    std::function<void(const std::string&)> setter;
    std::string end;
    bool richText = true;
    ScrambleMode scramble = ScrambleMode::None;
    std::string scrambleChars;
    std::uint64_t seed = 0;
    std::string start;
    std::string text;
};

using ValueSlot =
    std::variant<std::monostate, ValueSlotOf<float>, ValueSlotOf<int>, ValueSlotOf<engine::Vector2>,
                 ValueSlotOf<engine::Vector3>, ValueSlotOf<engine::Vector4>, ValueSlotOf<engine::Color>,
                 ValueSlotOf<engine::Quaternion>, RotationSlot, GeneratorSlot, JumpSlot, BlendSlotOf<engine::Vector3>,
                 BlendSlotOf<engine::Color>, BlendRotationSlot, LookAtSlot, TextSlot>;

struct Record;

// One entry of a sequence's timeline: a nested tween or sequence, or a callback.
struct SequenceItem {
    double at = 0.0;
    Record* child = nullptr; // none for a callback
    Callback callback;
};

struct Record {
    enum class Kind : std::uint8_t { Tweener, Sequence };

    std::uint32_t slot = 0;
    std::uint32_t generation = 1;
    bool inUse = false; // taken from the pool and not given back yet
    Kind kind = Kind::Tweener;

    bool alive = false;       // made and not killed
    bool playing = true;      // advances in its passes (top level only)
    bool backwards = false;   // plays toward its start
    bool autoKill = true;     // killed once complete
    bool initialized = false; // start values read (after the first delay)
    bool startFired = false;  // the start callback ran for this run
    bool complete = false;    // at its end going forward, or at its start going backwards
    bool snapping = false;
    bool independent = false; // of the engine's time scale
    UpdateKind updateKind = UpdateKind::Normal;
    LoopType loopType = LoopType::Restart;
    int loops = 1; // -1: endless

    float delay = 0.0f;
    float timeScale = 1.0f;
    double wait = 0.0;         // what is left of the delay before the next motion
    double duration = 0.0;     // one loop
    double fullPosition = 0.0; // from the start of the first loop, delay excluded

    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    EaseFunction customEase;
    // Eases by `curve` when set; the curve is kept (for its memory) when the record is reused.
    bool curveEase = false;
    engine::AnimationCurve curve;

    Callback onStart, onUpdate, onStepComplete, onComplete, onKill, onRewind;

    engine::Ref<engine::Object> target;
    bool hasIntId = false;
    long long intId = 0;
    std::string stringId; // empty: none

    Record* parent = nullptr; // the sequence holding it
    ValueSlot value;
    std::vector<SequenceItem> items; // sorted by `at`, then by the order they were added
    double lastAddedAt = 0.0;
};

// A record with a target whose object has been destroyed: it must not touch the target again.
inline bool TargetGone(const Record& r) { return !r.target.IsNull() && !r.target.IsAlive(); }

} // namespace platform::tween::detail
