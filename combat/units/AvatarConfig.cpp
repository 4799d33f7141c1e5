/*
 * Reads timing out of animation clips and passes avatar requests on to the fade-out and the
 * camera. The handlers in the header hand GetTimeBetweenEvents the clip and time of the event that
 * fired, and dispatch its result on a signal. Every lookup here may come up empty, and then yields
 * none, false or no action.
 */
#include "combat/units/AvatarConfig.h"

#include "combat/units/IGameLevelManager.h"
#include "core/services/Services.h"

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/CameraShake.h"
#include "engine/render/CameraShakePreset.h"

#include <cmath>
#include <limits>

namespace quarnis {

namespace {

// The time that stands for "no event": a start or end time this close to it gives no duration.
constexpr float NoTime = -1.0f;

bool IsNoTime(float time) { return std::abs(time - NoTime) <= std::numeric_limits<float>::denorm_min(); }

} // namespace

IRendererFadeOut* AvatarConfig::AvatarFadeOut() const { return dynamic_cast<IRendererFadeOut*>(avatarFadeOut.Get()); }

std::optional<float> AvatarConfig::GetTimeBetweenEvents(const engine::AnimationClip* clip, float startTime,
                                                        std::string_view endEvent) {
    if (clip == nullptr) return std::nullopt;
    // The loop runs on past a match, so the last one wins: start 0.25 with matches at 0.5 and 0.75
    // gives 0.5.
    float end = NoTime;
    for (const engine::AnimationEvent& e : clip->Events())
        if (e.functionName == endEvent) end = e.time;
    if (IsNoTime(startTime) || IsNoTime(end)) return std::nullopt;
    return end - startTime;
}

bool AvatarConfig::HasDropLootEvent() const {
    const engine::Animator* animator = avatarAnimator.Get();
    if (animator == nullptr) return false;
    // The cast gives null both for an animator without a controller and for one with a plain
    // controller.
    const auto* overrides = dynamic_cast<const engine::AnimatorOverrideController*>(animator->Controller().get());
    if (overrides == nullptr) return false;
    const std::shared_ptr<engine::AnimationClip> dead = overrides->Get("DefaultDead");
    if (!dead) return false;
    for (const engine::AnimationEvent& e : dead->Events())
        if (e.functionName == "DropLootByAnim") return true;
    return false;
}

void AvatarConfig::FadeOut() {
    if (IRendererFadeOut* fade = AvatarFadeOut()) fade->FadeOutImplementation();
}

void AvatarConfig::ShakeCameraByAnim(const std::shared_ptr<engine::Asset>& preset) {
    IGameLevelManager* level = Service<IGameLevelManager>();
    engine::CameraShake* shaker = level != nullptr ? level->CameraShaker() : nullptr;
    if (shaker != nullptr) shaker->Shake(std::dynamic_pointer_cast<engine::CameraShakePreset>(preset));
}

} // namespace quarnis
