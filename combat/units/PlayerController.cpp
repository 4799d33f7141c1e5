/*
 * Turns joystick input into walking or standing at each fixed step while the level is playing.
 * Walking moves and turns the body, drops the target and adds up distance for step sounds;
 * standing picks a target, faces it and starts attacks. Both share the body and the walked
 * distance, which standing resets. The level's death signal, subscribed on waking and released on
 * destruction, halts the body and disables its collider.
 */
#include "combat/units/PlayerController.h"

#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Joystick.h"
#include "combat/units/Player.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/PlayerEffectsController.h"
#include "combat/units/PlayerMovement.h"

#include "persistence/audio/SoundModel.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayerController, "Quarnis.PlayerController", "Quarnis", engine::ScriptBehaviour);

namespace {

using Callback = base::signals::Signal<>::Callback;

// A percentage of the default speed: 120 makes a step 1.2 times as long. Without the stat set or
// its stat, 100 leaves the speed unchanged.
float MoveSpeed() {
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    return stats && stats->MoveSpeed() ? stats->MoveSpeed()->CurrentValue() : 100.0f;
}

} // namespace

void PlayerController::Awake() {
    _rigidBody = GetSceneObject()->GetComponent<engine::Rigidbody2D>();
    MyCircleCollider = GetSceneObject()->GetComponent<engine::CircleCollider2D>();
    if (IGameLevelManager* level = Service<IGameLevelManager>()) {
        _joystick = level->PlayersJoystick();
        level->PlayerDied().AddListener(Callback::Bind(this, &PlayerController::Stop));
        _listensToDeath = true;
    }
}

void PlayerController::OnDestroy() {
    // Awake sets the flag only when it found the level service, which is fetched again here
    // because it may be gone.
    if (!_listensToDeath) return;
    if (IGameLevelManager* level = Service<IGameLevelManager>())
        level->PlayerDied().RemoveListener(Callback::Bind(this, &PlayerController::Stop));
}

void PlayerController::Stop() {
    if (engine::Rigidbody2D* body = _rigidBody.Get()) body->SetVelocity(engine::Vector2::Zero());
    if (engine::CircleCollider2D* circle = MyCircleCollider.Get()) circle->SetEnabled(false);
}

void PlayerController::FixedUpdate() {
    IGameLevelManager* level = Service<IGameLevelManager>();
    Player* unit = ControlledUnit.Get();
    if (level == nullptr || !level->IsLevelPlaying() || unit == nullptr) return;
    engine::Vector2 motion = engine::Vector2::Zero();
    // With controls disabled the motion stays zero, so the character stands and can still target
    // and attack.
    if (_enabledControls) {
        const Joystick* joystick = _joystick.Get();
        const float step = _defaultSpeed * (MoveSpeed() / 100.0f) * engine::Time::DeltaTime();
        if (joystick != nullptr) motion = joystick->Direction() * step;
    }
    if (std::abs(motion.x) > StandingMotion || std::abs(motion.y) > StandingMotion)
        Walk(*unit, motion);
    else
        Stand(*unit);
}

void PlayerController::Walk(Player& unit, engine::Vector2 motion) {
    if (PlayerMovement* movement = _playerMovement.Get()) movement->Move(motion);
    unit.ChangeState(PlayerState::Move);
    // With no target kept, the next stop chooses the nearest enemy afresh.
    unit.ResetTargetedEnemy();
    const Joystick* joystick = _joystick.Get();
    const float horizontal = joystick != nullptr ? joystick->Horizontal() : 0.0f;
    const float vertical = joystick != nullptr ? joystick->Vertical() : 0.0f;
    unit.SetupMoveAnimationSpeed(std::max(std::abs(horizontal), std::abs(vertical)));
    if (engine::Rigidbody2D* body = _rigidBody.Get()) {
        // k scales both arguments of atan2 alike, so a positive rotation speed doesn't change the
        // angle. Zero degrees is up and angles grow counterclockwise: input fully right gives 90
        // degrees, negated to -90.
        const float k = _rotationSpeed * engine::Time::DeltaTime();
        const float h = horizontal + engine::Input::GetAxis("Horizontal");
        const float v = vertical + engine::Input::GetAxis("Vertical");
        // + 0 turns a negative zero into zero, so that a rotation speed of 0 always faces 0 degrees.
        body->SetRotation(std::atan2(h * k + 0.0f, v * k + 0.0f) * -RadiansToDegrees);
    }
    _movedDistance += motion.Magnitude();
    if (_movedDistance >= DistanceBetweenStepSounds) {
        if (quarnis::PlayerEffectsController* effects = unit.PlayerEffectsController()) effects->PlayStepEffect();
        if (SoundModel* sounds = SoundModel::Instance())
            if (!sounds->PlayerStep.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->PlayerStep, 1.0f);
        // Keeps the overshoot so that steps stay evenly spaced; at most one step sounds per call.
        _movedDistance = std::max(0.0f, _movedDistance - DistanceBetweenStepSounds);
    }
}

void PlayerController::Stand(Player& unit) {
    Enemy* target = unit.UpdateEnemyTarget();
    engine::Rigidbody2D* body = _rigidBody.Get();
    if (target == nullptr || unit.IsDead()) {
        unit.ChangeState(PlayerState::Idle);
    } else {
        // Same convention as Walk: a target directly right is at -90 degrees. The turn comes
        // before the readiness test, so the character tracks its target between attacks too.
        if (body != nullptr) {
            const engine::Vector3 to = target->GetTransform()->Position() - unit.GetTransform()->Position();
            body->SetRotation(engine::Vector2::SignedAngle(engine::Vector2::Up(), engine::Vector2(to.x, to.y)));
        }
        if (unit.Ready()) unit.ChangeState(PlayerState::Attack);
    }
    // Runs with or without a target, so leftover motion or spin can't carry on while standing.
    if (body != nullptr) {
        body->SetVelocity(engine::Vector2::Zero());
        body->SetAngularVelocity(0.0f);
    }
    _movedDistance = 0.0f;
}

} // namespace quarnis
