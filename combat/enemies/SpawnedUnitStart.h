#pragma once
// The start a unit released into the room by a spawner or a hole gets once it stands where it appears:
// a random turn about z tilted back about its own right axis, and its spawn clip played as its start
// delay.

namespace engine {
class SceneObject;
}

namespace quarnis {

struct SpawnedUnitStart {
    static constexpr const char* SpawnClip = "DefaultSpawn";

    // With randomRotation the object's rotation becomes (tilt degrees about its right axis, in world
    // space) × (a uniform turn in [0°, 360°] about z). A unit's start delay becomes the length of its
    // spawn clip, and it plays its spawn animation.
    static void Apply(engine::SceneObject& object, bool randomRotation, float tilt);
};

} // namespace quarnis
