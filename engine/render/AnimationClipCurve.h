#pragma once
// One animated value of a clip: a curve over the clip's time for a property of the clip's object or
// of an object below it (path: child names joined by '/', "" for the object itself). Transforms are
// animated in local space, rotations as Euler angles in degrees; colours are those of a UI graphic or
// a sprite renderer on the object.
//
// Data: {"path": "Door/Panel", "property": "LocalPositionX", "curve": {"keys": [...]}}

#include "base/runtime/EnumReflection.h"
#include "engine/render/AnimationCurve.h"

#include <string>

namespace engine {

enum class ClipProperty {
    LocalPositionX = 0,
    LocalPositionY = 1,
    LocalPositionZ = 2,
    LocalEulerX = 3,
    LocalEulerY = 4,
    LocalEulerZ = 5,
    LocalScaleX = 6,
    LocalScaleY = 7,
    LocalScaleZ = 8,
    ColorR = 9,
    ColorG = 10,
    ColorB = 11,
    ColorA = 12,
};
PLATFORM_REFLECT_ENUM(ClipProperty, LocalPositionX, LocalPositionY, LocalPositionZ, LocalEulerX, LocalEulerY,
                      LocalEulerZ, LocalScaleX, LocalScaleY, LocalScaleZ, ColorR, ColorG, ColorB, ColorA);

struct AnimationClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::LocalPositionX;
    AnimationCurve curve;

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("property", property);
        v("curve", curve);
    }
};

} // namespace engine
