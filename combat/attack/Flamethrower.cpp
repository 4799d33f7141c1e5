/*
 * Drives the whole flame from one animated number, _length. Attack starts a sequence that grows it
 * to flameMaxLength, holds it and shrinks it to zero; ApplyLength turns it into box, scale and
 * particle shape at each update, and EndFlame closes the attack. Contacts come from this object's
 * own trigger or from a relay's enter signal, and both pass through HandleContact to OnHit, which
 * applies an effect with a duration.
 */
#include "combat/attack/Flamethrower.h"

#include "combat/units/Collider2DEvents.h"
#include "combat/units/DamagableUnit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

void Flamethrower::Awake() {
    Weapon::Awake();
    if (useExternalBoxCollider) {
        if (Collider2DEvents* relay = externalBCollider.Get()) {
            relay->TriggerEnter2D.AddListener(
                ACollider2DEvents::TriggerSignal::Callback::Bind(this, &Flamethrower::HandleContact));
            // The relay actually subscribed to is remembered, so OnDestroy unsubscribes from that
            // one even if externalBCollider has been changed since.
            _relay = relay;
            // If the relay's collider is not a box, this becomes null and the box steps are
            // skipped from then on.
            bcollider = dynamic_cast<engine::BoxCollider2D*>(relay->CastingCollider2D());
        }
    }
    if (engine::BoxCollider2D* box = bcollider.Get()) box->SetIsTrigger(true);
}

void Flamethrower::OnDestroy() {
    if (Collider2DEvents* relay = _relay.Get())
        relay->TriggerEnter2D.RemoveListener(
            ACollider2DEvents::TriggerSignal::Callback::Bind(this, &Flamethrower::HandleContact));
    _relay = {};
    Weapon::OnDestroy();
}

void Flamethrower::Attack(engine::Vector3 target) {
    Weapon::Attack(target);
    SetIsAttacking(true);
    engine::ParticleSystem* flame = flameParticleSystem.Get();
    if (flame == nullptr) {
        // Nothing would ever end the attack, and the attack task would wait for it for good.
        engine::Log::Warning("[Flamethrower] '" + GetSceneObject()->Name() + "' has no flame; it does not attack",
                             this);
        SetIsAttacking(false);
        return;
    }
    // Two sequences would both write _length, and the older one's completion would end the new
    // attack early. _length is not reset, so a flame cut short grows on from the length it had.
    platform::tween::Tweens::Kill(this);
    flame->Stop();
    flame->Play();
    if (engine::BoxCollider2D* box = bcollider.Get()) box->SetEnabled(true);
    auto get = [this] { return _length; };
    auto set = [this](float length) { _length = length; };
    platform::tween::Sequence flameSequence = platform::tween::Tweens::NewSequence();
    flameSequence.Append(platform::tween::Tweens::To<float>(get, set, flameMaxLength, GrowTime))
        .AppendInterval(HoldTime)
        .Append(platform::tween::Tweens::To<float>(get, set, 0.0f, ShrinkTime));
    flameSequence.SetTarget(this).OnUpdate([this] { ApplyLength(); }).OnComplete([this] { EndFlame(); });
}

void Flamethrower::ApplyLength() {
    const float length = _length;
    // With flameMaxLength 8 and length 4 the fraction is 0.5, which gives a z scale of 1.25 and a
    // renderer length scale of 2.5. A maximum of zero gives 0 instead of a division by zero.
    const float fraction = flameMaxLength != 0.0f ? length / flameMaxLength : 0.0f;
    if (engine::BoxCollider2D* box = bcollider.Get()) {
        // Half the length as offset keeps the near edge at the origin: length 4 gives centre 2 and
        // a box from 0 to 4. The width is left as it was.
        box->SetOffset(engine::Vector2(0.0f, length * 0.5f));
        box->SetSize(engine::Vector2(box->Size().x, length));
    }
    GetTransform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f + fraction * 0.5f));
    if (engine::ParticleSystem* flame = flameParticleSystem.Get()) {
        flame->Shape().scale = engine::Vector3(fraction, fraction, length);
        if (auto* renderer = flame->GetSceneObject()->GetComponent<engine::ParticleSystemRenderer>())
            renderer->SetLengthScale(1.5f + length * 0.25f);
        // Repeated at every update so that the flame follows a moving root; without an override
        // its position is left alone.
        if (const engine::Transform* root = attackRootOverride.Get())
            flame->GetTransform()->SetPosition(root->Position());
    }
}

void Flamethrower::EndFlame() {
    // The box goes off with the flame, so it makes no contacts between attacks.
    if (engine::BoxCollider2D* box = bcollider.Get()) box->SetEnabled(false);
    if (engine::ParticleSystem* flame = flameParticleSystem.Get()) flame->Stop();
    SetIsAttacking(false);
}

void Flamethrower::OnTriggerStay2D(engine::Collider2D* other) {
    // With a relay in use, its signal brings the contacts.
    if (!UsesRelay()) HandleContact(other);
}

void Flamethrower::HandleContact(engine::Collider2D* other) {
    // Both contact paths meet here, so the layer check holds for the relay too.
    if (other == nullptr || !collisionMask.Contains(other->GetSceneObject()->Layer())) return;
    OnHit(other);
}

void Flamethrower::OnHit(engine::Collider2D* collider) {
    if (collider == nullptr) return;
    // The unit must sit on the collider's own object; other colliders are ignored. The base damage
    // is passed as the total for the effect, not as an amount for each contact.
    if (auto* unit = collider->GetSceneObject()->GetComponent<DamagableUnit>())
        unit->ApplyEffectAsTotal(effectType, AttackInfo().BaseDamage(), effectDuration);
}

} // namespace quarnis
