#pragma once
// The player character's particle effects: the one-shot effects restart from the start each time they
// play, the invulnerability effects toggle, and each footstep emits one burst of the step system.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <vector>

namespace quarnis {

class PlayerEffectsController : public engine::ScriptBehaviour {
public:
    using System = engine::Ref<engine::ParticleSystem>;

    void PlaySpawnEffect() { Restart(_spawn); }
    void PlayRessurectionEffect() { Restart(_resurrection); }
    void PlayDieEffect() { Restart(_afterDeath); }
    void PlayHealEffect() { Restart(_healUp); }
    void PlayCollectLootEffect() { Restart(_getBonus); }
    void PlayLevelUpEffect() { Restart(_levelUp); }
    // Every shoot system that is set.
    void PlayPlayerShoot();
    void PlayStepEffect();
    void ToggleInvincibilityEffect(bool on) { Toggle(_invincibility, on); }
    void ToggleInvincibilitySkillEffect(bool on) { Toggle(_invincibilitySkill, on); }
    // 0 without a level-up system.
    float LevelUpEffectDuration() const;
    bool LevelUpEffectPlaying() const;
    std::int16_t StepEffectParticleCount() const { return stepEffectParticleCount; }

    System _healUp, _spawn, _levelUp, _afterDeath, _getBonus, _resurrection, _rage, _invincibility, _invincibilitySkill,
        _curse, _coinGet, _regenOrHeal, _activateShield;
    std::vector<System> _playerShoots;
    System _footStep;

    template <class V>
    void Fields(V& v) {
        v("_healUp", _healUp);
        v("_spawn", _spawn);
        v("_levelUp", _levelUp);
        v("_afterDeath", _afterDeath);
        v("_getBonus", _getBonus);
        v("_resurrection", _resurrection);
        v("_rage", _rage);
        v("_invincibility", _invincibility);
        v("_invincibilitySkill", _invincibilitySkill);
        v("_curse", _curse);
        v("_coinGet", _coinGet);
        v("_regenOrHeal", _regenOrHeal);
        v("_activateShield", _activateShield);
        v("_playerShoots", _playerShoots);
        v("_footStep", _footStep);
    }

protected:
    // Reads the footstep burst's count.
    void Awake() override;

private:
    static void Restart(const System& system);
    static void Toggle(const System& system, bool on);

    std::int16_t stepEffectParticleCount = 0;
};

} // namespace quarnis
