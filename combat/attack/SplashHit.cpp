/*
 * Runs a splash as a small state machine: Initialize moves it to Delay or directly to Open, and
 * Update opens and shuts the trigger collider when _stageEnd passes. Trigger callbacks go through
 * Contact to OnHit, which runs the modifiers and then damages the target. Attack, mask and owner
 * must be set before the area opens, since contacts read them. Disabling the splash or clearing
 * the room drops it back to Idle.
 */
#include "combat/attack/SplashHit.h"

#include "combat/attack/AttackManager.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Unit.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <exception>

namespace quarnis {

namespace {
using LevelListener = base::signals::Signal<>::Callback;
} // namespace

Unit* SplashHit::OwnerUnit() const { return _ownerUnit.Get(); }
void SplashHit::SetOwnerUnit(Unit* owner) { _ownerUnit = owner; }

void SplashHit::Awake() {
    if (!splashArea) splashArea = GetSceneObject()->GetComponent<engine::Collider2D>();
    if (!particles) particles = GetSceneObject()->GetComponent<engine::ParticleSystem>();
    if (engine::Collider2D* area = splashArea.Get()) area->SetIsTrigger(true);
    if (IGameLevelManager* level = Service<IGameLevelManager>()) {
        level->LevelCleared().AddListener(LevelListener::Bind(this, &SplashHit::OnLevelCleared));
        // Remembers that the listener was added, so that OnDestroy removes it only in that case.
        _subscribedLevelCleared = true;
    }
}

void SplashHit::OnDestroy() {
    if (_subscribedLevelCleared)
        if (IGameLevelManager* level = Service<IGameLevelManager>())
            level->LevelCleared().RemoveListener(LevelListener::Bind(this, &SplashHit::OnLevelCleared));
}

void SplashHit::OnDisable() {
    // Without the reset to Idle, Update could reopen the area of a re-enabled splash from its old
    // timer.
    _stage = Stage::Idle;
    SetAreaEnabled(false);
}

void SplashHit::SetAreaEnabled(bool enabled) {
    if (engine::Collider2D* area = splashArea.Get()) area->SetEnabled(enabled);
}

bool SplashHit::AreaOpen() const {
    const engine::Collider2D* area = splashArea.Get();
    return area != nullptr && area->Enabled();
}

void SplashHit::Initialize() {
    SetAreaEnabled(false);
    if (engine::ParticleSystem* p = particles.Get(); p != nullptr && !p->Main().playOnAwake) {
        // Stopped first so that an effect still playing from an earlier start begins again.
        if (p->IsPlaying()) p->Stop();
        p->Play();
    }
    const float now = engine::Time::TimeSinceStart();
    if (delay > 0.0f) {
        _stage = Stage::Delay;
        _stageEnd = now + delay;
    } else {
        SetAreaEnabled(true);
        _stage = Stage::Open;
        _stageEnd = now + colliderTime;
    }
}

void SplashHit::Update() {
    const float now = engine::Time::TimeSinceStart();
    if (_stage == Stage::Delay && now >= _stageEnd) {
        SetAreaEnabled(true);
        _stage = Stage::Open;
        // Counted from the planned opening, not from now, so a late frame does not stretch the
        // splash: started at 10.0 with delay 0.2 and colliderTime 0.5, it closes at the first
        // Update from 10.7 on, even if it opened at 10.25.
        _stageEnd = _stageEnd + colliderTime;
    }
    if (_stage == Stage::Open && now >= _stageEnd) {
        SetAreaEnabled(false);
        _stage = Stage::Idle;
    }
}

void SplashHit::OnLevelCleared() {
    // The room's end never fails because of an effect.
    try {
        _stage = Stage::Idle;
        if (engine::ParticleSystem* p = particles.Get()) p->Stop();
        SetAreaEnabled(false);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[SplashHit] stopping at the room clear failed: ") + e.what(), this);
    }
}

void SplashHit::OnTriggerEnter2D(engine::Collider2D* other) {
    if (collisionType == CollisionType::Enter) Contact(other);
}

void SplashHit::OnTriggerStay2D(engine::Collider2D* other) {
    if (collisionType == CollisionType::Stay) Contact(other);
}

void SplashHit::Contact(engine::Collider2D* other) {
    // The collider's enabled state is the gate, so a contact reported after the area has closed
    // does nothing.
    if (other == nullptr || !AreaOpen() || !collisionMask.Contains(other->GetSceneObject()->Layer())) return;
    OnHit(other);
}

void SplashHit::OnHit(engine::Collider2D* collision) {
    if (!Enabled() || collision == nullptr) return;
    for (std::size_t i = 0; i < hitModifiers.size(); ++i) {
        // The copied pointer keeps the modifier alive through its call, even if the list changes
        // meanwhile.
        const std::shared_ptr<HitModifier> modifier = hitModifiers[i];
        if (modifier) modifier->ModifyHit(collision, _attackInfo);
    }
    // With hitTarget off the splash acts through its modifiers alone.
    if (!hitTarget) return;
    if (auto* target = collision->GetSceneObject()->GetComponent<DamagableUnit>())
        AttackManager::DamageTarget(_ownerUnit.Get(), target, &_attackInfo);
}

} // namespace quarnis
