/*
 * Drives the rotation, scale and position of one target from time controllers, frame by frame.
 * Awake settles the target and hooks the actions; enabling then goes through EnableStep, which
 * arms the controllers, dispatches the enable actions and either stops the channels or runs a
 * first frame. From then on each update advances the shared controller once and offers its value
 * to the switched-on channels, and a channel with AdvancedTiming advances its own controller
 * instead. Events travel back to the actions through the controllers' lists and the two signals.
 */
#include "visuals/animation/TransformAnimatorUltimate.h"

#include "visuals/core/MathHelper.h"
#include "visuals/core/ObjectExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Statics.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

ENGINE_REGISTER_TYPE(TransformAnimatorUltimate,
                     "Lumetra.Framework.Animation.TransformAnimator.TransformAnimatorUltimate", "Lumetra",
                     UpdateInEditorCore);

std::unique_ptr<TimeControler::TimeControler> TransformAnimatorUltimate::TempTimeSettings;

namespace {

// The clipboard is emptied with the world, like every static that outlives a scene.
[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.TransformAnimatorUltimate",
                              [] { TransformAnimatorUltimate::TempTimeSettings.reset(); });
    return true;
}();

} // namespace

void TransformAnimatorUltimate::Awake() {
    if (ObjectExtensions::IsNullOrDestroyed(Target)) Target = GetTransform();
    // Hooked before the first EnableStep, whose enable dispatch would otherwise find no listeners.
    RegisterActions();
}

void TransformAnimatorUltimate::OnEnable() {
    // Tells EnableStep to join the update loop during enabling without depending on what
    // IsActiveAndEnabled answers at that moment.
    _enabling = true;
    EnableStep();
    _enabling = false;
}

// In the order rotation, position, scale; the shared controller once per channel that uses it.
template <class F>
void TransformAnimatorUltimate::EachUsedController(F&& call) {
    if (Rotation) call(RotationSettings.Timing());
    if (Position) call(PositionSettings.Timing());
    if (Scale) call(ScaleSettings.Timing());
}

void TransformAnimatorUltimate::Play() {
    EachUsedController([](TimeControler::TimeControler& c) { c.ProcessPlay(); });
    // Dispatched after the controllers are armed, so an on-play action that stops this animator is
    // not undone by the play itself.
    if (AnyChannelOn()) m_ActionOnPlay.Dispatch();
}

void TransformAnimatorUltimate::Stop() {
    EachUsedController([](TimeControler::TimeControler& c) { c.Stop(); });
}

void TransformAnimatorUltimate::EnableStep() {
    // A disabled animator is armed but not put into the loop: nothing would take it out again.
    if (_enabling || IsActiveAndEnabled()) UpdateInEditorCore::OnEnable();
    RotationSettings.Init(this);
    ScaleSettings.Init(this);
    PositionSettings.Init(this);
    // All four controllers are armed, whether or not their channel is on, so a channel switched on
    // later finds its own timing ready.
    GlobalTimeSettings.ProcessPlay();
    PositionSettings.TimeSettings.ProcessPlay();
    ScaleSettings.TimeSettings.ProcessPlay();
    RotationSettings.TimeSettings.ProcessPlay();
    m_ActionEnable.Dispatch();
    // The shared controller's mode alone decides this, even for channels with AdvancedTiming. In
    // the other modes a frame runs at once, so the target need not wait for the next update to
    // take its pose.
    if (GlobalTimeSettings._PlayMode == TimeControler::TimeControler::PlayMode::OnPlay)
        Stop();
    else
        FrameUpdate();
}

void TransformAnimatorUltimate::SetToDefault() {
    if (!ObjectExtensions::IsNullOrDestroyed(Target)) {
        Target->SetLocalPosition(engine::Vector3::Zero());
        Target->SetLocalRotation(engine::Quaternion::Identity());
        Target->SetLocalScale(engine::Vector3::One());
    }
    // Cleared before the restart, so that a frame run by EnableStep starts from the default pose.
    PositionSettings.StartPosition = {0.0f, 0.0f};
    EnableStep();
}

void TransformAnimatorUltimate::RegisterActions() {
    // Drops callbacks into the previous contents of the list, which would dangle once the vector
    // has moved or lost its elements.
    ResetAllActions();
    // Last to first, so that within one event the last-listed action runs first.
    for (auto it = Actions.rbegin(); it != Actions.rend(); ++it) it->RegisterAnimator(this);
}

// Empties the signals and lists completely: listeners added from outside through AddActionEnabled
// or AddActionOnPlay go too and must be added again.
void TransformAnimatorUltimate::ResetAllActions() {
    m_ActionEnable.RemoveAllListeners();
    m_ActionOnPlay.RemoveAllListeners();
    GlobalTimeSettings.Action().Clear();
    PositionSettings.TimeSettings.Action().Clear();
    RotationSettings.TimeSettings.Action().Clear();
    ScaleSettings.TimeSettings.Action().Clear();
}

void TransformAnimatorUltimate::AddActionAnimation(TransformAction::Targets targets, const AnimationAction& action) {
    // Joined to the shared controller as well as the channel's own, so switching AdvancedTiming
    // needs no new registration.
    GlobalTimeSettings.Action().AddUnique(action);
    switch (targets) {
    case TransformAction::Targets::Position: PositionSettings.TimeSettings.Action().AddUnique(action); break;
    case TransformAction::Targets::Rotation: RotationSettings.TimeSettings.Action().AddUnique(action); break;
    case TransformAction::Targets::Scale: ScaleSettings.TimeSettings.Action().AddUnique(action); break;
    }
}

void TransformAnimatorUltimate::OnUpdate() { FrameUpdate(); }

void TransformAnimatorUltimate::FrameUpdate() {
    const float dt = GetDeltaTime();
    // Always, even when no channel uses it.
    const float tG = GlobalTimeSettings.Update(dt);
    // Comes after the shared update, so shared timing and its events go on without a target, while
    // the channels' own controllers stand still.
    if (ObjectExtensions::IsNullOrDestroyed(Target)) return;
    if (Rotation) UpdateRotation(tG, dt);
    // Once the scale channel's own controller has completed, the scale is left alone until that
    // controller is armed again. The other two channels have no such test.
    if (Scale && !ScaleSettings.TimeSettings.IsCompleted()) UpdateScale(tG, dt);
    if (Position) UpdatePosition(tG, dt);
}

void TransformAnimatorUltimate::UpdateRotation(float tG, float dt) {
    float t = tG;
    if (RotationSettings.AdvancedTiming) {
        t = RotationSettings.TimeSettings.Update(dt);
        // The controller has advanced, but while it is not progressing nothing is written and the
        // target keeps its angle. On the shared controller the angle is written every frame.
        if (!RotationSettings.TimeSettings.IsLoopingProgressing()) return;
    }
    const engine::Quaternion rotation = engine::Quaternion::Euler(0.0f, 0.0f, RotationSettings.Angle(t));
    if (RotationSettings.UseLocalSpace)
        Target->SetLocalRotation(rotation);
    else
        Target->SetRotation(rotation);
}

void TransformAnimatorUltimate::UpdateScale(float tG, float dt) {
    float t = tG;
    if (ScaleSettings.AdvancedTiming) {
        t = ScaleSettings.TimeSettings.Update(dt);
        if (!ScaleSettings.TimeSettings.IsLoopingProgressing()) return;
    }
    Target->SetLocalScale(ScaleSettings.ScaleAt(t, Target->LocalScale()));
}

void TransformAnimatorUltimate::UpdatePosition(float tG, float dt) {
    float t = tG;
    if (PositionSettings.AdvancedTiming) t = PositionSettings.TimeSettings.Update(dt);
    // Recorded before the first move, so the first direction is measured from where the target
    // stood and not from the marker value.
    if (m_LastPositionHelper == m_NoSetVector) m_LastPositionHelper = Target->LocalPosition();
    const engine::Vector2 p = PositionSettings.PositionAt(t);
    if (PositionSettings.AdvancedTiming && !PositionSettings.TimeSettings.IsLoopingProgressing()) return;
    const engine::Vector3 current = Target->LocalPosition();
    // With the target at (3, 4) and p at (10, 20), X gives (10, 4, 0) and Y gives (3, 20, 0). Any
    // other mode writes no position, yet the direction step below still runs.
    switch (PositionSettings.MoveMode) {
    case PositionSettings::MoveModes::Both: Target->SetLocalPosition({p.x, p.y, 0.0f}); break;
    case PositionSettings::MoveModes::X: Target->SetLocalPosition({p.x, current.y, 0.0f}); break;
    case PositionSettings::MoveModes::Y: Target->SetLocalPosition({current.x, p.y, 0.0f}); break;
    default: break;
    }
    if (PositionSettings._RotationByDirection) RotateByDirection();
}

void TransformAnimatorUltimate::RotateByDirection() {
    const engine::Vector3 now = Target->LocalPosition();
    const float dx = now.x - m_LastPositionHelper.x;
    const float dy = now.y - m_LastPositionHelper.y;
    const PositionSettings::RotationByDirectioan& settings = PositionSettings.RotationSetting;
    // Returning here leaves the recorded position alone, so short steps add up. With a minimum of
    // 1 and straight steps of 0.4, the distances are 0.4, 0.8 and 1.2, and the third frame turns
    // the target.
    if (std::sqrt(dx * dx + dy * dy) < settings.MinimalDistance) return;
    const engine::Quaternion rotation =
        engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(dy, dx) * MathHelper::kRadToDeg);
    Target->SetRotation(rotation);
    if (settings.FlipScaleY) {
        // The sign of z follows the angle, which lies between -180 and 180 degrees. Moving by (0,
        // 2) gives 90 degrees and z near 0.71, so a y scale of 2 becomes -2.
        float sign = rotation.z > 0.0f ? -1.0f : 1.0f;
        if (settings.InverseFlip) sign = -sign;
        engine::Vector3 scale = Target->LocalScale();
        // The absolute value discards the earlier flip, so repeated frames in one direction do not
        // toggle it.
        scale.y = sign * std::fabs(scale.y);
        Target->SetLocalScale(scale);
    }
    m_LastPositionHelper = now;
}

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
