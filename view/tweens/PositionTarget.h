#pragma once
// The end point of an action with a position target (PositionTargetType.h): the stored value, or the
// world position of `_Target` as it is now, when the tween is built. None when the target transform
// is not set or gone: the action then builds no tween. Any other type is an out-of-range error.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "view/tweens/OutOfRange.h"
#include "view/tweens/PositionTargetType.h"

#include <optional>

namespace quarnis {

inline std::optional<engine::Vector3> EndPosition(PositionTargetType type, engine::Vector3 value,
                                                  const engine::Ref<engine::Transform>& target) {
    switch (type) {
    case PositionTargetType::Value: return value;
    case PositionTargetType::Transform:
        if (!target) return std::nullopt;
        return target->Position();
    }
    ThrowOutOfRange("_TargetType");
}

// One axis of it (0 x, 1 y, 2 z), for the one-axis moves.
inline std::optional<float> EndAxis(PositionTargetType type, float value, const engine::Ref<engine::Transform>& target,
                                    int axis) {
    const std::optional<engine::Vector3> end = EndPosition(type, {value, value, value}, target);
    if (!end) return std::nullopt;
    return (*end)[axis];
}

} // namespace quarnis
