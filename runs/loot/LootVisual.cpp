/*
 * Takes a pooled drop through its life: SetData fills it, InitFallOnGround throws it to the
 * ground, InitGrab flies it to the player character, and OnArrived picks it up and gives the
 * object back. During the jump only the item and shadow roots move, so landing has to carry the
 * item's offset over to the drop's own transform, which the flight then moves. The tween handles
 * tell which stage is running.
 */
#include "runs/loot/LootVisual.h"

#include "runs/loot/LootManager.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceHealing.h"

#include "combat/records/Pools.h"
#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/PlayerEffectsController.h"

#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"

#include "persistence/audio/SoundModel.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Gradient.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(LootVisual, "Quarnis.LootVisual", "Quarnis", LootVisualRecord);

namespace {

using platform::tween::Ease;
using platform::tween::TransformTweens;

// Takes a pointer to the name's member, so the name is read only once the sound model is known to
// exist. An empty name plays nothing.
void PlaySound(std::string SoundModel::*name) {
    if (SoundModel* sounds = SoundModel::Instance())
        if (!(sounds->*name).empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->*name, 1.0f);
}

APlayer* ThePlayer() {
    IGameLevelManager* run = Service<IGameLevelManager>();
    return run != nullptr ? run->Player() : nullptr;
}

// Compares save IDs; a drop without a currency, or a gold ID that has no save ID, counts as not
// gold.
bool IsGold(const LootResource* resource) {
    const auto* currency = dynamic_cast<const LootResourceCurrency*>(resource);
    if (currency == nullptr || !currency->CurrencyDefinition) return false;
    const std::optional<std::string> gold = CurrencyUtils::IDToSaveID(CurrencyID::Gold);
    return gold && currency->CurrencyDefinition->SaveID() == *gold;
}

} // namespace

void LootVisual::SetData(std::shared_ptr<LootResource> resource) {
    Resource = std::move(resource);
    // An empty resource is stored, but the picture and label stay as they were.
    if (!Resource) return;
    if (ShineRenderer) ShineRenderer->SetEnabled(Resource->ShineActive);
    const auto* currency = dynamic_cast<const LootResourceCurrency*>(Resource.get());
    std::shared_ptr<engine::Sprite> sprite = currency ? currency->DisplaySpriteExternal() : Resource->DisplaySprite();
    if (Render) {
        // A sprite without height keeps the renderer's scale rather than dividing by zero.
        const float height = sprite ? sprite->GetBounds().Size().y : 0.0f;
        if (height > 0.0f) {
            // Scales by height alone and keeps the proportions: an OnGroundSize of 2 with a sprite
            // 0.5 high gives a scale of 4.
            const float scale = Resource->OnGroundSize / height;
            Render->GetTransform()->SetLocalScale({scale, scale, scale});
        }
        Render->SetSprite(std::move(sprite));
    }
    if (Name) {
        Name->GetSceneObject()->SetActive(Resource->IsRare);
        Name->SetText(Resource->LootName());
    }
    if (ItemRoot) {
        const bool healing = dynamic_cast<const LootResourceHealing*>(Resource.get()) != nullptr;
        // Written for the other kinds too, as a reused object may still have the doubled scale of
        // a healing drop.
        const float scale = healing ? HealingItemScale : 1.0f;
        ItemRoot->GetTransform()->SetLocalScale({scale, scale, scale});
    }
}

void LootVisual::InitFallOnGround(engine::Vector3 destination, int index) {
    const bool rare = Resource && Resource->IsRare;
    // An earlier jump still waiting for its turn would otherwise start beside the new one.
    StopJump();
    _jumpRoutine = StartRoutine(JumpOutOfBody(destination, rare ? RareJumpTime : JumpTime,
                                              rare ? RareJumpPower : JumpPower, Ease::Linear, index));
}

engine::Routine LootVisual::JumpOutOfBody(engine::Vector3 end, float time, float jumpPower, Ease ease, int index) {
    // Index 3 waits 0.09 seconds, so the drops of one enemy leave one after another.
    const engine::Seconds stagger{static_cast<float>(index) * DropInterval};
    co_await stagger;
    KillTweens();
    if (ItemRoot) {
        platform::tween::Sequence jump = platform::tween::Tweens::NewSequence();
        jump.Append(TransformTweens::Jump(ItemRoot->GetTransform(), end, jumpPower, 1, time).SetEase(ease));
        // A rare jump of 0.8 seconds sounds at 0.56, an ordinary one of 0.4 at 0.28.
        jump.InsertCallback(time * DropSoundAt, [] { PlaySound(&SoundModel::EnemyDropCoins); });
        jump.OnComplete([this] { OnJumpCompleted(); });
        // A jump cut short also lands, at the point the item had reached.
        jump.OnKill([this] { LandAtItemRoot(); });
        _jumpSeq = jump;
    }
    if (ShadowRoot) {
        engine::Transform* shadow = ShadowRoot->GetTransform();
        // Landing moves the parent transform, so the shadow returns to its local origin instead of
        // keeping its offset on top.
        const auto reset = [shadow] { shadow->SetLocalPosition(engine::Vector3::Zero()); };
        _jumpShadowSeq = TransformTweens::Move(shadow, end, time).SetEase(ease).OnComplete(reset).OnKill(reset);
    }
    const engine::Until landed{[this] { return !IsJumping(); }};
    co_await landed;
}

void LootVisual::LandAtItemRoot() {
    if (!ItemRoot) return;
    engine::Transform* item = ItemRoot->GetTransform();
    // The order matters: the parent takes the item's world position before the item's offset is
    // cleared. Clearing it first would lose the landing place.
    GetTransform()->SetPosition(item->Position());
    item->SetLocalPosition(engine::Vector3::Zero());
}

void LootVisual::OnJumpCompleted() {
    LandAtItemRoot();
    if (!Resource || !Resource->IsRare || !Ray) return;
    const engine::Color color = Resource->GetRarityColor();
    engine::Gradient gradient;
    // The ray keeps one colour throughout; its alpha rises from 0 to 1 in the first 9 percent of a
    // particle's lifetime and fades out over the rest.
    gradient.SetKeys({{color, 0.0f}, {color, 1.0f}}, {{0.0f, 0.0f}, {1.0f, 0.09f}, {0.0f, 1.0f}});
    Ray->ColorOverLifetime().enabled = true;
    Ray->ColorOverLifetime().color = engine::MinMaxGradient(std::move(gradient));
    Ray->Play();
    if (!IsGold(Resource.get())) PlaySound(&SoundModel::ItemDrop);
}

void LootVisual::InitGrab() {
    // A drop still waiting for its turn to leave must not start its jump during the flight.
    StopJump();
    // Completing runs the landing steps above; the roots are reset either way.
    if (_jumpSeq.IsActive()) _jumpSeq.Complete();
    if (_jumpShadowSeq.IsActive()) _jumpShadowSeq.Complete();
    if (ItemRoot) ItemRoot->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    if (ShadowRoot) ShadowRoot->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    APlayer* player = ThePlayer();
    // Without a player character the drop flies to its own place: distance 0 gives the shortest
    // flight, and the arrival still runs and is counted.
    _flyTarget = player != nullptr ? player->GetTransform()->Position() : GetTransform()->Position();
    const float distance = engine::Vector3::Distance(GetTransform()->Position(), _flyTarget);
    // A distance of 7.5 is half of FlyTimeDistance and gives 0.35 seconds.
    const float duration = engine::Mathf::Lerp(MinFlyTime, MaxFlyTime, distance / FlyTimeDistance);
    // Comes after the jump is completed, since that completion may just have started the ray.
    if (Resource && Resource->IsRare && Ray) Ray->Stop();
    _flyTween = TransformTweens::Move(GetTransform(), _flyTarget, duration)
                    .SetEase(Ease::InBack)
                    .OnUpdate([this] { OnFlyUpdate(); })
                    .OnComplete([this] { OnArrived(); });
}

// The tween heads for the fixed point taken at the start, and this adds how far the player
// character has moved since. With a target at x 10 and the player now at 12, a tween position of 9
// becomes 11. _flyTarget must therefore stay unchanged during the flight.
void LootVisual::OnFlyUpdate() {
    APlayer* player = ThePlayer();
    if (player == nullptr) return;
    GetTransform()->SetPosition(GetTransform()->Position() + (player->GetTransform()->Position() - _flyTarget));
}

void LootVisual::OnArrived() {
    // The flight ends by itself; going back to the pool below must not kill it from its own callback.
    _flyTween = {};
    if (APlayer* player = ThePlayer())
        if (quarnis::PlayerEffectsController* effects = player->PlayerEffectsController())
            effects->PlayCollectLootEffect();
    PlaySound(&SoundModel::CollectCoins);
    // Kept alive across the pick-up: the resource may be replaced once the object is back in the pool.
    const std::shared_ptr<LootResource> resource = Resource;
    if (resource) resource->FakeLoot();
    Kill();
}

void LootVisual::Kill() {
    // Each call takes one off the counter, so it must run once per flown drop.
    if (LootManager* loot = Service<LootManager>()) loot->SetFlyInCounter(loot->FlyInCounter() - 1);
    DespawnLoot();
}

void LootVisual::DespawnLoot() {
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(Pools::LootItemsPoolID);
    // Without the pool, or when the pool does not take the object back, the drop is merely hidden.
    if (pool == nullptr || !pool->Despawn(GetTransform())) GetSceneObject()->SetActive(false);
}

void LootVisual::OnDisable() { KillTweens(); }

void LootVisual::StopJump() {
    // The handle is not cleared when the routine ends by itself, hence the check that it still
    // runs.
    if (_jumpRoutine && engine::RoutineScheduler::IsRunning(_jumpRoutine)) StopRoutine(_jumpRoutine);
    _jumpRoutine = {};
}

// Clearing the handles makes IsJumping and IsFlying false for the next use of the object.
void LootVisual::KillTweens() {
    if (_jumpSeq.IsActive()) _jumpSeq.Kill();
    if (_jumpShadowSeq.IsActive()) _jumpShadowSeq.Kill();
    if (_flyTween.IsActive()) _flyTween.Kill();
    _jumpSeq = {};
    _jumpShadowSeq = {};
    _flyTween = {};
}

} // namespace quarnis
