#pragma once
// Steers the player character with the run screen's joystick at every physics step while the room is
// playing: a deflected joystick walks and turns the character; a released one stops it, turns it to
// its enemy target and switches it to attacking, once it is ready.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace quarnis {

class Joystick;
class Player;
class PlayerMovement;

class PlayerController : public engine::ScriptBehaviour {
public:
    // Motions at most this long on both axes count as standing.
    static constexpr float StandingMotion = 0.001f;
    static constexpr float RadiansToDegrees = 57.29578f;

    bool EnabledControls() const { return _enabledControls; }
    void SetEnabledControls(bool value) { _enabledControls = value; }
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float value) { _rotationSpeed = value; }
    // The distance walked since the last step effect.
    float MovedDistance() const { return _movedDistance; }
    // Stops the body and switches the collider off: the character died.
    void Stop();

    engine::Ref<Player> ControlledUnit;
    float _defaultSpeed = 5.0f;
    float DistanceBetweenStepSounds = 2.0f;
    engine::Ref<PlayerMovement> _playerMovement;

    template <class V>
    void Fields(V& v) {
        v("ControlledUnit", ControlledUnit);
        v("_defaultSpeed", _defaultSpeed);
        v("_rotationSpeed", _rotationSpeed);
        v("DistanceBetweenStepSounds", DistanceBetweenStepSounds);
        v("_playerMovement", _playerMovement);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void Walk(Player& unit, engine::Vector2 motion);
    void Stand(Player& unit);

    float _rotationSpeed = 5.0f;
    engine::Ref<Joystick> _joystick;
    engine::Ref<engine::Rigidbody2D> _rigidBody;
    engine::Ref<engine::CircleCollider2D> MyCircleCollider;
    float _movedDistance = 0.0f;
    bool _enabledControls = true;
    bool _listensToDeath = false;
};

} // namespace quarnis
