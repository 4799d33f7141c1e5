/*
 * Connects a unit's avatar, weapons, brain and level events. Awake gathers what later calls rely
 * on: colliders, brain, the avatar's resting position and the clips found in the override slots.
 * Between OnEnable and OnDisable the unit listens for the room being cleared, and LateUpdate poses
 * the avatar from the body's transform. The animation methods mostly work in two steps, first
 * putting a clip into a fixed override slot and then setting the parameter that plays it. Missing
 * avatars, animators and services are tolerated, usually by doing nothing or returning null or
 * zero.
 */
#include "combat/units/Unit.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"

#include "combat/attack/Weapon.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

// Slot names in the override controller: many clips share one slot in turn, so the animator needs
// just one state for attacks and one for abilities.
constexpr const char* kDefaultAttack = "DefaultAttack";
constexpr const char* kDefaultAbility = "DefaultAbility";
constexpr const char* kDefaultJump = "DefaultJump";

// Every 2D collider of the object and of its active children, the object's own first.
void CollectColliders(engine::SceneObject& object, bool root, std::vector<engine::Ref<engine::Collider2D>>& out) {
    // An inactive child cuts off its whole subtree. The starting object is exempt, so a unit that
    // is itself inactive still gets its colliders.
    if (!root && !object.ActiveSelf()) return;
    std::vector<engine::Collider2D*> own;
    object.GetComponents(own);
    for (engine::Collider2D* collider : own) out.emplace_back(collider);
    engine::Transform* transform = object.GetTransform();
    for (std::size_t i = 0; i < transform->ChildCount(); ++i)
        CollectColliders(*transform->GetChild(i)->GetSceneObject(), false, out);
}

} // namespace

engine::SceneObject* Unit::Avatar() const {
    quarnis::AvatarConfig* config = avatarConfig.Get();
    return config != nullptr ? config->GetSceneObject() : nullptr;
}

engine::Transform* Unit::AvatarTr() const {
    engine::SceneObject* avatar = Avatar();
    return avatar != nullptr ? avatar->GetTransform() : nullptr;
}

engine::Animator* Unit::AvatarAnimator() const {
    quarnis::AvatarConfig* config = avatarConfig.Get();
    return config != nullptr ? config->AvatarAnimator() : nullptr;
}

engine::Renderer* Unit::AvatarRenderer() const {
    quarnis::AvatarConfig* config = avatarConfig.Get();
    return config != nullptr ? config->AvatarRenderer() : nullptr;
}

IRendererFadeOut* Unit::AvatarFadeOut() const {
    quarnis::AvatarConfig* config = avatarConfig.Get();
    return config != nullptr ? config->AvatarFadeOut() : nullptr;
}

quarnis::Weapon* Unit::Weapon() const {
    // Looks at the first entry alone: the result is null when that entry is empty or is some other
    // kind of WeaponRecord, even if a later one is a Weapon.
    return weapons.empty() ? nullptr : dynamic_cast<quarnis::Weapon*>(weapons.front().Get());
}

engine::AnimatorOverrideController* Unit::OverrideController() const {
    engine::Animator* animator = AvatarAnimator();
    if (animator == nullptr) return nullptr;
    // The cast gives null for a plain controller, in which case the callers skip their clip swaps
    // but still set animator parameters.
    return dynamic_cast<engine::AnimatorOverrideController*>(animator->Controller().get());
}

// Order matters here: the avatar check decides whether the resting position can be read, and the
// clips must be read before any attack or ability replaces what is in the slots. Without an
// override controller the clip members stay as they were, null by default.
void Unit::Awake() {
    _AllOwnColliders.clear();
    CollectColliders(*GetSceneObject(), true, _AllOwnColliders);
    _isAvatarNotNull = AvatarTr() != nullptr;
    // An object tagged Player is left out, so its weapon damage and sounds are not set up by
    // Awake. For others this is a virtual call, so an override of InitializeUnit runs before the
    // brain and the clips have been fetched.
    if (!GetSceneObject()->CompareTag("Player")) InitializeUnit();
    if (quarnis::AvatarConfig* config = avatarConfig.Get())
        config->CanBeTargeted().AddListener(base::signals::Signal<bool>::Callback::Bind(this, &Unit::SetCanBeTargeted));
    if (_isAvatarNotNull) _defaultAvatarPos = AvatarTr()->LocalPosition();
    _brain = GetSceneObject()->GetComponent<BaseBrain>();
    if (engine::AnimatorOverrideController* overrides = OverrideController()) {
        defaultAttackAnimation = overrides->Get("DefaultAttack");
        defaultMovingAnimation = overrides->Get("DefaultMoving");
        attackAnimation1 = overrides->Get("DefaultAttackAnim1");
        attackAnimation2 = overrides->Get("DefaultAttackAnim2");
        attackAnimation3 = overrides->Get("DefaultAttackAnim3");
        attackAnimation4 = overrides->Get("DefaultAttackAnim4");
        abilityAnimation1 = overrides->Get("DefaultAbility1");
        abilityAnimation2 = overrides->Get("DefaultAbility2");
        abilityAnimation3 = overrides->Get("DefaultAbility3");
        abilityAnimation4 = overrides->Get("DefaultAbility4");
    }
}

void Unit::SubscribeLevelCleared(IGameLevelManager* service) {
    // The call may come from the service callback long after OnEnable, when the unit could have
    // been disabled again; a disabled unit must not start listening.
    if (service == nullptr || !Enabled()) return;
    service->LevelCleared().AddListener(base::signals::Signal<>::Callback::Bind(this, &Unit::CallOnLevelCleared));
}

void Unit::OnEnable() {
    if (IGameLevelManager* service = Service<IGameLevelManager>()) {
        SubscribeLevelCleared(service);
        return;
    }
    // No level service yet, so the subscription waits until one is registered.
    AGame::AddOnServiceCallback<IGameLevelManager>(
        AGame::ServiceCallback<IGameLevelManager>::Bind(this, &Unit::SubscribeLevelCleared));
}

void Unit::OnDisable() {
    if (IGameLevelManager* service = Service<IGameLevelManager>())
        service->LevelCleared().RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &Unit::CallOnLevelCleared));
}

void Unit::OnDestroy() {
    // The controller must not keep a clip chosen for a passing attack. If Awake found a clip named
    // Bite in the attack slot, Bite is put back; if it found DefaultAttack itself, the override is
    // removed instead.
    if (engine::AnimatorOverrideController* overrides = OverrideController()) {
        // A missing clip, or the authored clip itself, leaves the slot as authored.
        const bool authored = !defaultAttackAnimation || defaultAttackAnimation->Name() == kDefaultAttack;
        overrides->Set(kDefaultAttack, authored ? nullptr : defaultAttackAnimation);
        if (overrides->Get(kDefaultAbility)) overrides->Set(kDefaultAbility, nullptr);
    }
    if (quarnis::AvatarConfig* config = avatarConfig.Get())
        config->CanBeTargeted().RemoveListener(
            base::signals::Signal<bool>::Callback::Bind(this, &Unit::SetCanBeTargeted));
}

// Touch damage stops first, then the unit is marked not ready and its brain is halted. Overrides
// should call this version, as Trap does, to keep all three effects.
void Unit::OnLevelCleared() {
    if (AreaDamageDealer* area = touchDamageComponent.Get()) area->SetAreaEnabled(false);
    SetReady(false);
    if (BaseBrain* brain = _brain.Get()) brain->StopMovementAndBehavior();
}

void Unit::LateUpdate() {
    // The flag comes from Awake, so an avatar assigned later is not posed; the pointer is tested
    // again below because the avatar may have gone since.
    if (disablePerspectiveRotation || !_isAvatarNotNull) return;
    engine::Transform* avatar = AvatarTr();
    if (avatar == nullptr) return;
    engine::Transform* body = GetTransform();
    const engine::Quaternion q0 = body->Rotation();
    const engine::Vector3 axis = body->TransformVector(engine::Vector3(1.0f, 0.0f, 0.0f));
    // The tilt is taken about the body's x axis in world space, then its x angle is negated. For
    // an unrotated body, -30 degrees becomes +30, and with the further -90 of q2 the avatar ends
    // at -60 degrees about x.
    const engine::Vector3 e = engine::Quaternion::AngleAxis(Rotation, axis).EulerAngles();
    const engine::Quaternion q1 = engine::Quaternion::Euler(-e.x, e.y, e.z);
    const engine::Quaternion q2 = engine::Quaternion::AngleAxis(-90.0f, engine::Vector3(1.0f, 0.0f, 0.0f));
    avatar->SetRotation(q0 * q1 * q2);
    // The height is added after the transform, along world axes, so turning the body does not turn
    // the lift. A height of 2 moves the avatar by -2 in z and by twice the perspective multiplier
    // in y. Both values are rewritten each time, so other changes to the avatar's position do not
    // last.
    avatar->SetPosition(
        body->TransformPoint(_defaultAvatarPos) +
        engine::Vector3(0.0f, _WorldHeight * IGameLevelManager::PerspectiveOffsetMultiplier, -_WorldHeight));
}

void Unit::InitializeUnit() {
    UpdateCurrentDmg();
    // A pointer to the list inside the unit data, or null without unit data; weapons are told in
    // either case.
    const std::vector<SoundData>* sounds = unitData ? &unitData->SoundConfig() : nullptr;
    for (const engine::Ref<WeaponRecord>& weapon : weapons)
        if (WeaponRecord* w = weapon.Get()) w->SetSoundData(sounds);
}

// Recomputes from the unit data each time and does not build on the previous damage, so repeated
// calls do not compound the multiplier. Without a level the multiplier is 1. Without unit data the
// weapons keep their damage, but touch damage becomes 0.
void Unit::UpdateCurrentDmg() {
    IGameLevelManager* level = Service<IGameLevelManager>();
    const float m = level != nullptr ? level->GetCurrentDmgMultiplier() : 1.0f;
    if (unitData) {
        for (const engine::Ref<WeaponRecord>& weapon : weapons) {
            WeaponRecord* w = weapon.Get();
            if (w == nullptr) continue;
            float d = unitData->GetWeaponDamage(w->GetSceneObject()->Name());
            // As a percentage, the figure is a share of the player's maximum health and ignores
            // the room multiplier: 20 against a maximum of 250 gives 50, and no player gives 0.
            // Otherwise 20 with a multiplier of 1.5 gives 30.
            if (unitData->UseDamageAsPlayersPercentage()) {
                APlayer* player = level != nullptr ? level->Player() : nullptr;
                d *= player != nullptr ? player->MaxHealth() / 100.0f : 0.0f;
            } else {
                d *= m;
            }
            w->SetupWeapon(d);
        }
    }
    if (AreaDamageDealer* area = touchDamageComponent.Get()) {
        AttackInfo& info = area->AttackInfo();
        // Touch damage takes the room multiplier even when weapon damage is a percentage of the
        // player's health.
        info.SetBaseDamage(m * (unitData ? unitData->TouchDamage() : 0.0f));
        info.SetPerformKnockback(false);
        info.SetAttackStyle(AttackStyle::Touch);
    }
}

void Unit::TryInitBrain() {
    if (BaseBrain* brain = _brain.Get()) brain->Initialize();
}

std::shared_ptr<engine::Material> Unit::GetAvatarMaterial() const {
    engine::Renderer* renderer = AvatarRenderer();
    return renderer != nullptr ? renderer->SharedMaterial() : nullptr;
}

std::shared_ptr<engine::Texture> Unit::GetAvatarTexture() const {
    std::shared_ptr<engine::Material> material = GetAvatarMaterial();
    return material ? material->GetTexture(engine::Material::kMainTexture) : nullptr;
}

void Unit::SetupMoveAnimationSpeed(float animSpeed) {
    if (engine::Animator* animator = AvatarAnimator()) animator->SetFloat(MoveMultiplier, animSpeed);
}

int Unit::UnitSpawned() {
    if (engine::Animator* animator = AvatarAnimator()) animator->SetTrigger(Spawn);
    return Spawn;
}

int Unit::UnitMoving(bool value, const Clip& clip) {
    if (engine::AnimatorOverrideController* overrides = OverrideController())
        overrides->Set("DefaultMoving", clip ? clip : defaultMovingAnimation);
    if (engine::Animator* animator = AvatarAnimator()) animator->SetBool(Move, value);
    return Move;
}

// The slot is written whatever the value, so stopping with a null clip also puts the default
// attack back. The overload taking an attack variant leaves the slot alone when stopping.
int Unit::UnitAttacking(bool value, const Clip& clip) {
    if (engine::AnimatorOverrideController* overrides = OverrideController())
        overrides->Set(kDefaultAttack, clip ? clip : defaultAttackAnimation);
    if (engine::Animator* animator = AvatarAnimator()) animator->SetBool(Shoot, value);
    return Shoot;
}

// The result can be null for a valid variant, when Awake found no clip for it.
Unit::Clip Unit::GetAttackAnimation(UnitAttackAnimation attackAnimation) const {
    switch (attackAnimation) {
    case UnitAttackAnimation::Default: return defaultAttackAnimation;
    case UnitAttackAnimation::Attack1: return attackAnimation1;
    case UnitAttackAnimation::Attack2: return attackAnimation2;
    case UnitAttackAnimation::Attack3: return attackAnimation3;
    case UnitAttackAnimation::Attack4: return attackAnimation4;
    }
    throw std::out_of_range("attackAnimation");
}

Unit::Clip Unit::GetAbilityAnimation(UnitAbility ability) const {
    switch (ability) {
    case UnitAbility::Ability1: return abilityAnimation1;
    case UnitAbility::Ability2: return abilityAnimation2;
    case UnitAbility::Ability3: return abilityAnimation3;
    case UnitAbility::Ability4: return abilityAnimation4;
    }
    throw std::out_of_range("ability");
}

Unit::Clip Unit::UnitAttacking(bool value, UnitAttackAnimation attackAnimation) {
    Clip clip = defaultAttackAnimation;
    // The variant is looked up only when starting. Stopping ignores it, cannot throw for an
    // unknown one, and returns the default attack clip.
    if (value) {
        clip = GetAttackAnimation(attackAnimation);
        if (engine::AnimatorOverrideController* overrides = OverrideController()) overrides->Set(kDefaultAttack, clip);
    }
    if (engine::Animator* animator = AvatarAnimator()) animator->SetBool(Shoot, value);
    return clip;
}

int Unit::UnitJump() {
    if (engine::Animator* animator = AvatarAnimator()) animator->SetTrigger(Jump);
    return Jump;
}

int Unit::UnitPassiveIdle(bool value) {
    if (engine::Animator* animator = AvatarAnimator()) animator->SetBool(PassiveIdle, value);
    return PassiveIdle;
}

Unit::Clip Unit::UnitRunAbility(UnitAbility ability) {
    // The lookup comes first, so an unknown ability throws before the slot or the trigger has been
    // touched.
    Clip clip = GetAbilityAnimation(ability);
    if (engine::AnimatorOverrideController* overrides = OverrideController()) overrides->Set(kDefaultAbility, clip);
    if (engine::Animator* animator = AvatarAnimator()) animator->SetTrigger(Ability);
    return clip;
}

// Scales the jump clip to last jumpTime: a clip of 0.8 seconds and a jump of 0.4 give a speed of
// 2. The clip's name comes from the argument, else from the clip in the jump slot, else it is the
// slot name itself. An unknown name returns 0 and leaves the parameter unchanged. As a divisor,
// jumpTime must be above zero.
float Unit::SetJumpAnimationSpeed(float jumpTime, const Clip& clip) {
    std::string name = kDefaultJump;
    if (clip) {
        name = clip->Name();
    } else if (engine::AnimatorOverrideController* overrides = OverrideController()) {
        if (Clip behind = overrides->Get(kDefaultJump)) name = behind->Name();
    }
    const Clip found = GetAnimationClip(name);
    if (!found) return 0.0f;
    const float speed = found->Length() / jumpTime;
    if (engine::Animator* animator = AvatarAnimator()) animator->SetFloat(JumpSpeedMultiplier, speed);
    return speed;
}

Unit::Clip Unit::GetAnimationClip(std::string_view nameOfAnimation) const {
    engine::Animator* animator = AvatarAnimator();
    if (animator == nullptr || !animator->Controller()) return nullptr;
    // Compares the clips' own names, not slot names; the first match wins.
    for (const Clip& clip : animator->Controller()->AnimationClips())
        if (clip && clip->Name() == nameOfAnimation) return clip;
    return nullptr;
}

int Unit::UnitKnockback() {
    if (engine::Animator* animator = AvatarAnimator()) animator->SetTrigger(Hit);
    return Hit;
}

int Unit::AnimUnitDie() {
    if (engine::Animator* animator = AvatarAnimator()) animator->SetTrigger(Dead);
    return Dead;
}

bool Unit::AnimatorIsPlaying(int layer) const {
    engine::Animator* animator = AvatarAnimator();
    // A state counts as playing until its normalised time reaches 1.
    return animator != nullptr && animator->GetCurrentAnimatorStateInfo(layer).normalizedTime < 1.0f;
}

bool Unit::AnimatorIsPlaying(std::string_view stateName, int layer) const {
    engine::Animator* animator = AvatarAnimator();
    // The order of the operands matters: the first call is false without an animator, so the
    // pointer is used only when it is set.
    return AnimatorIsPlaying(layer) && animator->GetCurrentAnimatorStateInfo(layer).IsName(stateName);
}

float Unit::AnimationLength(std::string_view animName) const {
    const Clip clip = GetAnimationClip(animName);
    return clip ? clip->Length() : 0.0f;
}

// Takes a slot name and measures the clip the override controller gives for it, whereas
// AnimationLength searches the controller's clips by their own names.
float Unit::BaseAnimationLength(std::string_view clipName) const {
    engine::AnimatorOverrideController* overrides = OverrideController();
    if (overrides == nullptr) return 0.0f;
    const Clip clip = overrides->Get(clipName);
    return clip ? clip->Length() : 0.0f;
}

void Unit::ResetBoolsInAnimator() {
    if (engine::Animator* animator = AvatarAnimator()) animator->ResetBools();
}

float Unit::GetAnimationClipLenght(int hash, int layer) const {
    engine::Animator* animator = AvatarAnimator();
    if (animator == nullptr) return 0.0f;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(layer);
    // A hash equal to the current state's gives that state's length, and any other gives 0, except
    // -1, which stands for whatever is playing and gives the length of the layer's first current
    // clip.
    if (state.shortNameHash == hash) return state.length;
    if (hash != -1) return 0.0f;
    if (animator->GetCurrentAnimatorClipInfoCount(layer) == 0) return 0.0f;
    const std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(layer);
    return clips.front().clip ? clips.front().clip->Length() : 0.0f;
}

// Moves the body to where the avatar is seen and keeps only its turn about z, so angles of (10,
// 20, 45) become (0, 0, 45). The avatar's world position is read first, as a body that is its
// parent would carry it along. The resting position used by LateUpdate is not changed.
void Unit::SetupPosition() {
    engine::Transform* avatar = AvatarTr();
    if (avatar == nullptr) return;
    engine::Transform* body = GetTransform();
    const engine::Vector3 avatarPosition = avatar->Position();
    body->SetPosition(avatarPosition);
    body->SetEulerAngles(engine::Vector3(0.0f, 0.0f, body->EulerAngles().z));
    avatar->SetLocalPosition(engine::Vector3::Zero());
}

void Unit::PrepareExplode() {
    // From here on, clearing the room no longer runs OnLevelCleared on this unit.
    if (IGameLevelManager* service = Service<IGameLevelManager>())
        service->LevelCleared().RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &Unit::CallOnLevelCleared));
    SetCanBeTargeted(false);
}

} // namespace quarnis
