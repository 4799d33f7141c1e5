#pragma once
// A spawner that an enemy opens as a hole: it prepares one batch at its first frame and releases it at
// the first attempt with room for it, at the hole's opening. When the enemy prepares to die, the units
// not yet released or not yet ready die with it.

#include "combat/enemies/Spawner.h"

#include "engine/routines/Routine.h"

namespace quarnis {

class Enemy;

class HoleSpawner : public Spawner {
public:
    // The tilt given to randomly rotated units, in degrees.
    static constexpr float rotation = -30.0f;

    // Designer fields.
    // Where released units stand, and their rotation.
    engine::Ref<engine::Transform> InitRoot;
    float SpawnSpeed = 3.5f;
    float SpawnSpeedDispersion = 0.5f;
    float StartDelay = 0.5f;
    bool RandomRotation = true;
    // The carrier; the enemy on the same object when unset.
    engine::Ref<Enemy> ControllerUnit;

    template <class V>
    void Fields(V& v) {
        Spawner::Fields(v);
        v("InitRoot", InitRoot);
        v("SpawnSpeed", SpawnSpeed);
        v("SpawnSpeedDispersion", SpawnSpeedDispersion);
        v("StartDelay", StartDelay);
        v("RandomRotation", RandomRotation);
        v("ControllerUnit", ControllerUnit);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnRoutine();

    engine::Ref<Enemy> _listenedController;
};

} // namespace quarnis
