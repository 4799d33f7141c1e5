#pragma once
// A drop on the ground: shows its resource, jumps out of the dying enemy to its place, and flies to
// the player character when the room's loot is gathered. Pooled in "LootItems".

#include "runs/loot/LootResource.h"
#include "runs/records/LootVisualRecord.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace quarnis {

class LootVisual : public LootVisualRecord {
public:
    static constexpr float RareJumpTime = 0.8f;
    static constexpr float RareJumpPower = 2.5f;
    static constexpr float JumpTime = 0.4f;
    static constexpr float JumpPower = 1.0f;
    // Between the drops of one enemy.
    static constexpr float DropInterval = 0.03f;
    // Share of the jump at which the drop sound plays.
    static constexpr float DropSoundAt = 0.7f;
    static constexpr float MinFlyTime = 0.2f;
    static constexpr float MaxFlyTime = 0.5f;
    // The distance at which the flight takes its longest.
    static constexpr float FlyTimeDistance = 15.0f;
    static constexpr float HealingItemScale = 2.0f;

    std::shared_ptr<LootResource> Resource;
    engine::Ref<engine::SpriteRenderer> Render;
    engine::Ref<engine::SceneObject> ItemRoot;
    engine::Ref<engine::SceneObject> ShadowRoot;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::ParticleSystem> Ray;
    engine::Ref<engine::SpriteRenderer> ShineRenderer;

    void SetData(std::shared_ptr<LootResource> resource);
    // Starts the jump to the destination after index × DropInterval.
    void InitFallOnGround(engine::Vector3 destination, int index);
    engine::Routine JumpOutOfBody(engine::Vector3 end, float time, float jumpPower, platform::tween::Ease ease,
                                  int index);
    // Lands a jumping drop at once, then flies it to the player character.
    void InitGrab();
    // Counts the arrival with the loot service and returns to the pool.
    void Kill();
    void DespawnLoot();

    bool IsJumping() const { return _jumpSeq.IsActive() && _jumpSeq.IsPlaying(); }
    bool IsFlying() const { return _flyTween.IsActive(); }

    template <class V>
    void Fields(V& v) {
        v("Render", Render);
        v("ItemRoot", ItemRoot);
        v("ShadowRoot", ShadowRoot);
        v("Name", Name);
        v("Ray", Ray);
        v("ShineRenderer", ShineRenderer);
    }

protected:
    // A drop taken back by its pool stops where it is: no landing, no arrival afterwards.
    void OnDisable() override;

private:
    void LandAtItemRoot();
    void OnJumpCompleted();
    void OnFlyUpdate();
    void OnArrived();
    void KillTweens();
    void StopJump();

    engine::RoutineHandle _jumpRoutine;
    platform::tween::Tween _jumpSeq;
    platform::tween::Tween _jumpShadowSeq;
    platform::tween::Tween _flyTween;
    engine::Vector3 _flyTarget;
};

} // namespace quarnis
