/*
 * Flies as a regular projectile until a contact in its mask, then tweens back to the point
 * recorded when the flight was set up. A contact with the player can start a second tween that
 * drags the player's body to the same point. The retraction's update ends both tweens, so the pull
 * never outlasts a hook that finishes its way back. SetDefaults has to run before the first
 * contact, since it records the point and clears the retraction flag.
 */
#include "combat/attack/HookProjectile.h"

#include "combat/attack/AttackManager.h"
#include "combat/attack/ProjectileBody.h"
#include "combat/attack/Weapon.h"
#include "combat/units/ACollider2DEvents.h"
#include "combat/units/APlayer.h"
#include "combat/units/IDamageble.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/PlayerController.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <limits>

namespace quarnis {

namespace {
using TriggerCallback = ACollider2DEvents::TriggerSignal::Callback;
} // namespace

void HookProjectile::Awake() {
    RegularProjectile::Awake();
    if (engine::SpriteRenderer* c = chain.Get()) {
        const float x = c->GetTransform()->LocalScale().x;
        // A chain without width along x cannot be scaled to a length: it keeps its authored width.
        _scaleChain = std::isfinite(x) && std::abs(x) > std::numeric_limits<float>::min();
        if (_scaleChain) {
            // The chain's size is multiplied by its own x scale when drawn, so the length is
            // divided by it first: a scale of 0.5 gives a factor of 2, and a distance of 3 becomes
            // a size of 6.
            _mult = 1.0f / x;
        } else {
            engine::Log::Warning("[HookProjectile] the chain of '" + GetSceneObject()->Name() +
                                     "' has a local x scale of 0; its width stays as authored",
                                 this);
        }
    }
    // Contacts of the child collider end up in the same OnHit as the hook's own.
    if (ACollider2DEvents* relay = childCollider.Get())
        relay->TriggerEnter2D.AddListener(TriggerCallback::Bind(this, &HookProjectile::OnChildTriggerEnter));
}

void HookProjectile::OnDestroy() {
    if (ACollider2DEvents* relay = childCollider.Get())
        relay->TriggerEnter2D.RemoveListener(TriggerCallback::Bind(this, &HookProjectile::OnChildTriggerEnter));
    // Stopped while this object still exists: the callbacks capture it, and the kill gives the
    // player the controls back.
    _tPlayer.Kill();
    RegularProjectile::OnDestroy();
}

void HookProjectile::SetDefaults() {
    RegularProjectile::SetDefaults();
    _tHook = {};
    _retracting = false;
    // Both tweens head for this point, so it is taken before the hook moves.
    mPosition = GetTransform()->Position();
}

void HookProjectile::FixedUpdate() {
    const quarnis::Weapon* weapon = Weapon();
    if (engine::SpriteRenderer* c = chain.Get(); c != nullptr && weapon != nullptr && _scaleChain) {
        const float length = engine::Vector3::Distance(GetTransform()->Position(), weapon->AttackRootPosition());
        c->SetSize(engine::Vector2(length * _mult, c->Size().y));
    }
    RegularProjectile::FixedUpdate();
}

void HookProjectile::OnHit(engine::Collider2D* collision) {
    if (collision == nullptr) return;
    engine::SceneObject* other = collision->GetSceneObject();
    if (!collisionMask.Contains(other->Layer())) return;
    IDamageble* damageable = other->GetComponent<IDamageble>();
    // The null check matters: a wall has no damageable, and without the check null would equal
    // null and the wall would be ignored.
    if (UnitSplitBullet != nullptr && damageable == UnitSplitBullet) return;
    if (damageable != nullptr) damagableTargetAlreadyHit = true;

    if (other->Tag() == "Player") {
        IGameLevelManager* level = Service<IGameLevelManager>();
        // AlreadyHit limits the damage but not the pull below, which a further contact starts
        // anew.
        if (hitPlayer && !AlreadyHit) {
            AlreadyHit = true;
            // This flight's own copy of the attack: the weapon's later shots keep their knockback.
            AttackInfo().SetPerformKnockback(false);
            const quarnis::Weapon* weapon = Weapon();
            APlayer* player = level != nullptr ? level->Player() : nullptr;
            if (player != nullptr)
                AttackManager::DamageTarget(weapon != nullptr ? weapon->Owner() : nullptr, player, &AttackInfo());
        }
        if (hookPlayer) PullPlayer();
        if (ShouldSpawnHitParticles) SpawnHitParticle(true, true);
    }
    // Contacts on the way back must not restart the tween, or the hook would take longer to
    // return.
    if (!_retracting) Retract();
}

void HookProjectile::PullPlayer() {
    // Cleared before the lookups, so it holds even when no player or body is found;
    // OnRetractionEnd sets it again.
    canMove = false;
    IGameLevelManager* level = Service<IGameLevelManager>();
    APlayer* player = level != nullptr ? level->Player() : nullptr;
    if (player == nullptr) return;
    engine::SceneObject* object = player->GetSceneObject();
    auto* body = object->GetComponent<engine::Rigidbody2D>();
    if (body == nullptr) return;
    // The pull gets the time the retraction has left: with a hookTime of 1 and 0.25 elapsed it
    // lasts 0.75. On the first contact OnHit pulls before it retracts, so the full hookTime is
    // used.
    const float duration = _tHook.IsPlaying() ? std::max(hookTime - _tHook.Elapsed(), 0.0f) : std::max(hookTime, 0.0f);
    // An earlier pull gives the controls back when killed, so this has to come before they are
    // switched off below.
    _tPlayer.Kill();
    PlayerController* controls = object->GetComponent<PlayerController>();
    if (controls != nullptr) controls->SetEnabledControls(false);
    _pulledControls = controls;
    const engine::Ref<engine::Rigidbody2D> pulled(body);
    // Used for both completion and kill; clearing the reference makes a second run do nothing.
    const auto giveControlsBack = [this] {
        if (PlayerController* c = _pulledControls.Get()) c->SetEnabledControls(true);
        _pulledControls = {};
    };
    _tPlayer = platform::tween::Tweens::To<engine::Vector2>([pulled] { return pulled->Position(); },
                                                            [pulled](engine::Vector2 at) { pulled->MovePosition(at); },
                                                            engine::Vector2(mPosition.x, mPosition.y), duration)
                   .SetEase(platform::tween::Ease::InOutSine)
                   .SetUpdate(platform::tween::UpdateKind::Fixed)
                   .SetTarget(body)
                   .OnComplete(giveControlsBack)
                   .OnKill(giveControlsBack);
}

void HookProjectile::Retract() {
    _retracting = true;
    engine::Transform* own = GetTransform();
    _tHook = platform::tween::Tweens::To<engine::Vector3>([own] { return own->Position(); },
                                                          [this](engine::Vector3 at) { PlaceProjectile(*this, at); },
                                                          mPosition, std::max(hookTime, 0.0f))
                 .SetEase(platform::tween::Ease::InOutSine)
                 .SetTarget(this)
                 .OnUpdate([this] { OnRetractionUpdate(); })
                 .OnComplete([this] { OnRetractionEnd(); });
}

void HookProjectile::OnRetractionUpdate() {
    const float duration = _tHook.Duration();
    // The share is one of time, not distance: with a hookTime of 1 the hook ends at 0.7 seconds,
    // when the easing has covered about 79 % of the way. A zero duration skips the division and
    // ends at once.
    if (duration > 0.0f && _tHook.Elapsed() / duration < RetractionEnd) return;
    _tHook.Kill();
    _tPlayer.Kill();
    OnRetractionEnd();
}

void HookProjectile::OnRetractionEnd() {
    canMove = true;
    if (GetSceneObject()->ActiveInHierarchy()) PrepareDestroy();
}

} // namespace quarnis
