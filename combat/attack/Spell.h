#pragma once
// A spell cast at a point: a harmless warning effect plays first, then its circle hurts what enters
// it while the damaging effect plays. Each entry is hit once with the casting weapon's attack.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/render/CameraShakePreset.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace engine {
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
} // namespace engine

namespace quarnis {

class Weapon;

class Spell : public engine::ScriptBehaviour, public engine::IContactHandler2D {
public:
    // Starts the spell with its circle off; the weapon's owner is the attacker of its hits.
    void InitSpell(Weapon* weapon);

    bool IsRunning() const { return _isRunning; }
    Weapon* OwningWeapon() const;
    void SetOwningWeapon(Weapon* weapon);
    engine::CircleCollider2D* SpellCollider() const;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    engine::Ref<engine::ParticleSystem> preSpell;
    engine::Ref<engine::ParticleSystem> postSpell;
    engine::LayerMask mask;
    bool shakeCamera = false;
    std::shared_ptr<engine::CameraShakePreset> cameraShakePreset;

    template <class V>
    void Fields(V& v) {
        v("preSpell", preSpell);
        v("postSpell", postSpell);
        v("mask", mask);
        v("shakeCamera", shakeCamera);
        v("cameraShakePreset", cameraShakePreset);
    }

protected:
    void Awake() override;

private:
    engine::Routine Run();
    void SetCircleEnabled(bool enabled);

    bool _isRunning = false;
    engine::Ref<engine::CircleCollider2D> _spellCollider;
    engine::Ref<Weapon> _owningWeapon;
};

} // namespace quarnis
