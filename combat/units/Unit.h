/*
 * Declares the state that the animation, damage and level-event code share, and the virtual
 * methods through which actors such as Trap vary it. Awake has to run before the rest is useful,
 * since it fills the clips, colliders, brain and avatar position. A subclass that overrides Awake
 * or OnDestroy needs to call the base version, or listeners and override slots are not set up or
 * released. Designer fields are public and pass through Fields, while state that arises during
 * play stays out of it.
 */
#pragma once
// The base component of every combat actor: the player character, every enemy and every trap. It
// drives the avatar's animator through a few named parameters and the clips of an override
// controller, tilts and lifts the avatar every late frame so that the flat room looks seen from an
// angle, and sets up its weapons' damage from its unit data and the room.

#include "combat/units/AvatarConfig.h"
#include "combat/units/EffectsController.h"
#include "combat/units/UnitData.h"
#include "combat/units/UnitEnums.h"

#include "combat/attack/AreaDamageDealer.h"
#include "combat/enemies/BaseBrain.h"
#include "combat/records/UnitRecord.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AnimationClip;
class AnimatorOverrideController;
class Collider2D;
class Material;
class Renderer;
class SceneObject;
class Texture;
class Transform;
} // namespace engine

namespace quarnis {

class IGameLevelManager;
class IRendererFadeOut;
class Weapon;

// The weapons list is inherited; this class adds the avatar, the brain and the targeting state
// around it.
class Unit : public UnitRecord {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    // Tilt of the avatar in degrees, which LateUpdate applies about the body's x axis.
    static constexpr float Rotation = -30.0f;
    // Parameter names are hashed at compile time and the animator is addressed by the number. Each
    // text must match the parameter's name in the animator controller exactly.
    static constexpr int MoveMultiplier = engine::Animator::StringToHash("MoveSpeedMultiplier");
    static constexpr int JumpSpeedMultiplier = engine::Animator::StringToHash("JumpSpeedMultiplier");
    static constexpr int Idle = engine::Animator::StringToHash("Idle");
    static constexpr int Move = engine::Animator::StringToHash("Move");
    static constexpr int Shoot = engine::Animator::StringToHash("Shoot");
    static constexpr int Dead = engine::Animator::StringToHash("Dead");
    static constexpr int Hit = engine::Animator::StringToHash("Hit");
    static constexpr int Spawn = engine::Animator::StringToHash("Spawn");
    static constexpr int Jump = engine::Animator::StringToHash("Jump");
    static constexpr int Ability = engine::Animator::StringToHash("Ability");
    static constexpr int PassiveIdle = engine::Animator::StringToHash("PassiveIdle");
    static constexpr int Stunned = engine::Animator::StringToHash("Stunned");

    // Virtual slots, in order.
    virtual float TotalDelayedStart() const { return _BaseStartDelay; }
    // False until SetReady is called, and false again once the room is cleared.
    virtual bool Ready() const { return _ready; }
    virtual void SetReady(bool ready) { _ready = ready; }
    // Overrides may ignore the stored flag: a trap always answers false and drops what is set.
    virtual bool CanBeTargeted() const { return _canBeTargeted; }
    // Also the listener of the avatar's targetability events.
    virtual void SetCanBeTargeted(bool state) { _canBeTargeted = state; }
    virtual Unit* CurrentTarget() const { return _currentTarget.Get(); }
    virtual void SetCurrentTarget(Unit* target) { _currentTarget = target; }
    virtual bool PerformKnockback() const { return false; }
    virtual void OnLevelCleared();
    // Awake calls this for units not tagged Player; other units need it called for them.
    virtual void InitializeUnit();
    virtual void UpdateCurrentMultipliedStats() { UpdateCurrentDmg(); }
    virtual int UnitPassiveIdle(bool value);
    // Stops listening for the room being cleared and makes the unit untargetable; it does not call
    // Explode.
    virtual void PrepareExplode();
    // Turns off the death animation flag and nothing more; a trap also deactivates its object.
    virtual void Explode() { shouldAnimDeath = false; }

    // Accessors.
    quarnis::AvatarConfig* AvatarConfig() const { return avatarConfig.Get(); }
    engine::SceneObject* Avatar() const;
    engine::Transform* AvatarTr() const;
    engine::Animator* AvatarAnimator() const;
    engine::Renderer* AvatarRenderer() const;
    IRendererFadeOut* AvatarFadeOut() const;
    // Inside the class this method hides the type of the same name, so the type has to be written
    // with its namespace. The same holds for AvatarConfig, UnitType, Weapon and SpawnType.
    const std::shared_ptr<quarnis::UnitData>& UnitData() const { return unitData; }
    // Weapons keep their present damage and sounds until InitializeUnit runs again;
    // UpdateCurrentDmg alone refreshes just the damage.
    void SetUnitData(std::shared_ptr<quarnis::UnitData> data) { unitData = std::move(data); }
    quarnis::UnitType UnitType() const { return Type; }
    UnitClass GetClass() const { return Class; }
    // The first weapon, or null.
    quarnis::Weapon* Weapon() const;
    const std::vector<engine::Ref<WeaponRecord>>& AllWeapons() const { return weapons; }
    AreaDamageDealer* TouchDamageComponent() const { return touchDamageComponent.Get(); }
    BaseBrain* Brain() const { return _brain.Get(); }
    float WorldHeight() const { return _WorldHeight; }
    // Moves nothing by itself: LateUpdate reads the height, and only while perspective posing is
    // on.
    void SetWorldHeight(float height) { _WorldHeight = height; }
    // A snapshot taken in Awake: colliders added later, or on children that were inactive then,
    // are missing unless the list is set again.
    const std::vector<engine::Ref<engine::Collider2D>>& AllOwnColliders() const { return _AllOwnColliders; }
    void SetAllOwnColliders(std::vector<engine::Ref<engine::Collider2D>> colliders) {
        _AllOwnColliders = std::move(colliders);
    }
    // The base total delay is this value alone. A trap adds a share of its cycle: a delay of 1, a
    // cycle of 4 and an offset of 0.25 give 2.
    float BaseStartDelay() const { return _BaseStartDelay; }
    void SetBaseStartDelay(float delay) { _BaseStartDelay = delay; }
    bool IgnoreStartDelay() const { return _IgnoreStartDelay; }
    void SetIgnoreStartDelay(bool ignore) { _IgnoreStartDelay = ignore; }
    quarnis::SpawnType SpawnType() const { return _SpawnType; }
    void SetSpawnType(quarnis::SpawnType type) { _SpawnType = type; }
    quarnis::EffectsController* EffectsControllerComponent() const { return effectsController.Get(); }
    bool IsBoss() const { return isBoss; }
    bool ShouldAnimDeath() const { return shouldAnimDeath; }

    // Awake only finds the brain; initialising it is left to this call, which does nothing without
    // one.
    void TryInitBrain();
    // Call again after the room multiplier, the player's maximum health or the unit data changes,
    // as weapons are given a computed number.
    void UpdateCurrentDmg();
    std::shared_ptr<engine::Texture> GetAvatarTexture() const;
    std::shared_ptr<engine::Material> GetAvatarMaterial() const;

    // Animator operations; nothing is set without an animator.
    void SetupMoveAnimationSpeed(float animSpeed);
    int UnitSpawned();
    // Returns the hash of the parameter, as the other methods returning int do. A null clip means
    // the default moving clip.
    int UnitMoving(bool value, const Clip& clip);
    int UnitAttacking(bool value, const Clip& clip);
    // An attack variant outside the enumeration is std::out_of_range naming "attackAnimation".
    Clip UnitAttacking(bool value, UnitAttackAnimation attackAnimation);
    int UnitJump();
    // An ability outside the enumeration is std::out_of_range naming "ability".
    Clip UnitRunAbility(UnitAbility ability);
    Clip GetAbilityAnimation(UnitAbility ability) const;
    Clip GetAttackAnimation(UnitAttackAnimation attackAnimation) const;
    float SetJumpAnimationSpeed(float jumpTime, const Clip& clip);
    Clip GetAnimationClip(std::string_view nameOfAnimation) const;
    int UnitKnockback();
    int AnimUnitDie();
    bool AnimatorIsPlaying(int layer) const;
    bool AnimatorIsPlaying(std::string_view stateName, int layer) const;
    float AnimationLength(std::string_view animName) const;
    float BaseAnimationLength(std::string_view clipName) const;
    void ResetBoolsInAnimator();
    float GetAnimationClipLenght(int hash, int layer) const;
    void SetupPosition();

    base::signals::Signal<float> KnockbackSignal;
    base::signals::Signal<> UnitDied;
    base::signals::Signal<> UnitPreparedToDie;

    // Designer fields.
    quarnis::UnitType Type = quarnis::UnitType::None;
    UnitClass Class = UnitClass::Humanoid;
    engine::Ref<quarnis::AvatarConfig> avatarConfig;
    std::shared_ptr<quarnis::UnitData> unitData;
    engine::Ref<quarnis::EffectsController> effectsController;
    bool shouldAnimDeath = true;
    bool isBoss = false;
    // When set, LateUpdate leaves the avatar's transform alone, so the world height has no visible
    // effect either.
    bool disablePerspectiveRotation = false;
    engine::Ref<AreaDamageDealer> touchDamageComponent;

    // The avatar's own clips, read from the override controller when created.
    Clip defaultAttackAnimation, defaultMovingAnimation;
    Clip attackAnimation1, attackAnimation2, attackAnimation3, attackAnimation4;
    Clip abilityAnimation1, abilityAnimation2, abilityAnimation3, abilityAnimation4;

    // Hands each designer field to the visitor under a fixed name. The private ones appear without
    // their leading underscore. Readiness, target, colliders and clips are not visited, as they
    // are set while running.
    template <class V>
    void Fields(V& v) {
        UnitRecord::Fields(v);
        v("Type", Type);
        v("Class", Class);
        v("avatarConfig", avatarConfig);
        v("unitData", unitData);
        v("effectsController", effectsController);
        v("shouldAnimDeath", shouldAnimDeath);
        v("isBoss", isBoss);
        v("disablePerspectiveRotation", disablePerspectiveRotation);
        v("touchDamageComponent", touchDamageComponent);
        v("BaseStartDelay", _BaseStartDelay);
        v("IgnoreStartDelay", _IgnoreStartDelay);
        v("SpawnType", _SpawnType);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    engine::AnimatorOverrideController* OverrideController() const;

    PlayerState _state = PlayerState::Idle;

private:
    // Used directly when the service exists and as the callback when it does not, so it accepts
    // null.
    void SubscribeLevelCleared(IGameLevelManager* service);
    // A fixed method to bind for both adding and removing the listener; the virtual call inside
    // still reaches the override.
    void CallOnLevelCleared() { OnLevelCleared(); }

    float _BaseStartDelay = 0.0f;
    bool _IgnoreStartDelay = false;
    quarnis::SpawnType _SpawnType = quarnis::SpawnType::VariantSpawned;
    bool _canBeTargeted = true;
    bool _ready = false;
    engine::Ref<Unit> _currentTarget;
    std::vector<engine::Ref<engine::Collider2D>> _AllOwnColliders;
    float _WorldHeight = 0.0f;
    // Set once in Awake and not refreshed when avatarConfig changes.
    bool _isAvatarNotNull = false;
    // The avatar's local position as Awake found it, from which LateUpdate works out each pose.
    engine::Vector3 _defaultAvatarPos;
    engine::Ref<BaseBrain> _brain;
};

} // namespace quarnis
