#pragma once
// The tween library's entry points: making tweens and sequences, the controls by target or id, and
// the manual update. Tweens advance in the frame by their update kind (UpdateKind.h); a tween made
// before its kind's pass in a frame is first advanced in that pass, by that frame's whole delta; one
// made during the pass (from a callback) waits for the next. Within a pass tweens advance in the
// order they were made. A new tween plays at once, eases with kDefaultEase (sequences, punches and
// shakes: Linear), is killed when complete, and reads its start value when it starts, after its delay.
//
// Safety: a tween whose target has been destroyed is killed (its kill callback runs) before its setter
// could run again; an exception from a setter, getter or callback is logged, that tween (the whole
// top-level sequence it is part of) is killed without its callbacks, and the others go on; callbacks
// may make, complete and kill tweens, their own included.

#include "platform/tween/AxisConstraint.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/ScrambleMode.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeRandomnessMode.h"
#include "platform/tween/Tween.h"

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class Object;
}

namespace platform::tween {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, engine::Vector2> ||
    std::same_as<T, engine::Vector3> || std::same_as<T, engine::Vector4> || std::same_as<T, engine::Color> ||
    std::same_as<T, engine::Quaternion>;

// Which top-level tweens a control applies to: those of a target, or those with an id.
struct TweenSelection {
    TweenSelection(const engine::Object* target) : target(target), byTarget(true) {}
    TweenSelection(long long id) : intId(id), byIntId(true) {}
    TweenSelection(int id) : intId(id), byIntId(true) {}
    TweenSelection(std::string_view id) : stringId(id) {}
    TweenSelection(const char* id) : stringId(id) {}

    const engine::Object* target = nullptr;
    bool byTarget = false;
    long long intId = 0;
    bool byIntId = false;
    std::string_view stringId;
};

class Tweens {
public:
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(T)>>;

    // From the value the getter gives when the tween starts to `end`. Integers are rounded; quaternions
    // turn the shortest way. Throws std::invalid_argument without a getter or setter or for a negative
    // or non-finite duration.
    template <TweenValue T>
    static Tween To(Getter<T> getter, Setter<T> setter, T end, float duration);

    // A rotation to Euler angles (degrees) by a rotate mode.
    static Tween Rotate(Getter<engine::Quaternion> getter, Setter<engine::Quaternion> setter, engine::Vector3 endEuler,
                        float duration, RotateMode mode = RotateMode::Fast);
    // A punch toward `punch` and back (PunchShape.h); ends on the exact start value.
    static Tween Punch(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, engine::Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1.0f);
    // A shake around the start value within `strength` (ShakeShape.h); ends on the exact start value.
    static Tween Shake(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, float duration,
                       engine::Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                       ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
    // A jump from the start value to `end`: the straight line there, with `numJumps` hops (at least
    // one) each an arc `jumpPower` high on y above it; the arcs follow the eased time too. Ends on `end`.
    static Tween Jump(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, engine::Vector3 end,
                      float jumpPower, int numJumps, float duration);
    // Turns from the start rotation to look from `position` (read when it starts) at `towards`, with
    // `up` as the up direction; a constraint keeps the Euler angles of the other axes (AxisConstraint.h).
    // Looking at its own position it keeps its rotation.
    static Tween LookAt(Getter<engine::Quaternion> getter, Setter<engine::Quaternion> setter,
                        Getter<engine::Vector3> position, engine::Vector3 towards, float duration,
                        AxisConstraint constraint = AxisConstraint::None, engine::Vector3 up = engine::Vector3::Up());
    // Blendable changes: each step adds its own progress since the last step to the value as it is
    // then, so tweens of one property add up. Going back (rewind, restart loops) takes its part away.
    // By `by` (snapping rounds the part added to whole numbers):
    static Tween BlendableBy(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, engine::Vector3 by,
                             float duration);
    // Toward `end`: by the difference between `end` and the value read when it starts.
    static Tween BlendableTo(Getter<engine::Color> getter, Setter<engine::Color> setter, engine::Color end,
                             float duration);
    // A turn by Euler angles (degrees): about the object's own axes with LocalAxisAdd, about the world
    // axes in every other mode.
    static Tween BlendableRotateBy(Getter<engine::Quaternion> getter, Setter<engine::Quaternion> setter,
                                   engine::Vector3 byEuler, float duration, RotateMode mode = RotateMode::Fast);
    // Types `end` over the start text (TextTyping.h). `scrambleChars` are Custom's characters; an
    // empty set uses the library's own. Without scrambling no random number is drawn.
    static Tween Text(Getter<std::string> getter, std::function<void(const std::string&)> setter, std::string end,
                      float duration, bool richTextEnabled = true, ScrambleMode scrambleMode = ScrambleMode::None,
                      std::string scrambleChars = {});
    static Sequence NewSequence();

    // The controls by target or id, on the top-level tweens selected (in the order they were made).
    // Each returns how many tweens it applied to.
    static int Play(TweenSelection selection);
    static int Pause(TweenSelection selection);
    static int Restart(TweenSelection selection, bool includeDelay = true);
    static int Rewind(TweenSelection selection, bool includeDelay = true);
    static int Goto(TweenSelection selection, float position, bool andPlay = false);
    static int PlayBackwards(TweenSelection selection, float delay = 0.0f);
    static int PlayForward(TweenSelection selection);
    static int Complete(TweenSelection selection, bool withCallbacks = true);
    static int Kill(TweenSelection selection, bool complete = false);
    static int KillAll(bool complete = false);
    // Whether some selected tween is alive (and, when asked, playing).
    static bool IsTweening(TweenSelection selection, bool alsoPaused = false);

    // Advances the Manual tweens by a scaled and an unscaled delta (seconds, 0 or more).
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);
    // The alive top-level tweens and sequences.
    static std::size_t ActiveCount();
};

} // namespace platform::tween
