#pragma once
// The effects framework's transform animator: moves one target along a shape, between two points or
// transforms or along a path, turns it about the screen axis and scales it. Each channel runs on the
// animator's shared time controller or, with AdvancedTiming, on its own. Designer-set actions react to
// its events (enabled, first delay started, loop started, run completed, played). Everything is 2D:
// positions are written with local z = 0.

#include "visuals/animation/IResetTimers.h"
#include "visuals/animation/PositionSettings.h"
#include "visuals/animation/RotationSettings.h"
#include "visuals/animation/ScaleSettings.h"
#include "visuals/animation/TimeControler.h"
#include "visuals/animation/TransformAction.h"

#include "view/hub/IPlayableAnimation.h"
#include "visuals/core/UpdateInEditorCore.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <limits>
#include <memory>
#include <vector>

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

class TransformAnimatorUltimate : public UpdateInEditorCore,
                                  public IPlayableAnimation,
                                  public TimeControler::IResetTimers {
public:
    using Callbacks = base::signals::Signal<>;
    using AnimationAction = TimeControler::BasicT::ActionList::DelegateType;

    // The clipboard of the channels' copy and paste.
    static std::unique_ptr<TimeControler::TimeControler> TempTimeSettings;
    // No position recorded yet.
    static constexpr engine::Vector3 m_NoSetVector{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                                   std::numeric_limits<float>::max()};

    // The animated transform; the animator's own when none is set at creation.
    engine::Ref<engine::Transform> Target;
    bool _enableInEditor = false;
    TimeControler::TimeControler GlobalTimeSettings;
    bool Position = false;
    TransformAnimator::PositionSettings PositionSettings;
    bool Rotation = false;
    TransformAnimator::RotationSettings RotationSettings;
    bool Scale = false;
    TransformAnimator::ScaleSettings ScaleSettings;
    // Change them only through RegisterActions afterwards: the callbacks point into this list.
    std::vector<TransformAction> Actions;

    Callbacks m_ActionEnable;
    Callbacks m_ActionOnPlay;
    engine::Vector3 m_LastPositionHelper = m_NoSetVector;

    // Plays (stops) the controller of each switched-on channel; playing then runs the on-play actions
    // when a channel is on.
    void Play() override;
    void Stop();
    void ResetTimers() override { EnableStep(); }
    bool isActiveAndEnabled() const override { return IsActiveAndEnabled(); }
    void SetToDefault();
    void ResetScaleTime() { ScaleSettings.TimeSettings.Reset(false, false); }

    void RegisterActions();
    void ResetAllActions();
    void AddActionEnabled(const Callbacks::Callback& action) { m_ActionEnable.AddListener(action); }
    void AddActionOnPlay(const Callbacks::Callback& action) { m_ActionOnPlay.AddListener(action); }
    void AddActionAnimation(TransformAction::Targets targets, const AnimationAction& action);

    // Arms every controller and shows the first frame (or, in OnPlay mode, stops the channels until
    // Play). Registers with the update loop only while the animator is active and enabled.
    void EnableStep();
    bool AnyChannelOn() const { return Position || Rotation || Scale; }

    template <class V>
    void Fields(V& v) {
        UpdateInEditorCore::Fields(v);
        v("Target", Target);
        v("_enableInEditor", _enableInEditor);
        v("GlobalTimeSettings", GlobalTimeSettings);
        v("Position", Position);
        v("PositionSettings", PositionSettings);
        v("Rotation", Rotation);
        v("RotationSettings", RotationSettings);
        v("Scale", Scale);
        v("ScaleSettings", ScaleSettings);
        v("Actions", Actions);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    template <class F>
    void EachUsedController(F&& call);
    void FrameUpdate();
    void UpdateRotation(float tG, float dt);
    void UpdateScale(float tG, float dt);
    void UpdatePosition(float tG, float dt);
    void RotateByDirection();

    bool _enabling = false;
};

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
