#pragma once
// The effects framework's transform animator: moves, rotates and scales one target on channels that
// are each switched on or off. Playing runs the on-play actions when a channel is on; the channels'
// own timing comes with the animator's time controller.

#include "view/hub/IPlayableAnimation.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

class TransformAnimatorUltimate : public engine::ScriptBehaviour, public IPlayableAnimation {
public:
    // The animated transform; the animator's own when none is set at creation.
    engine::Ref<engine::Transform> Target;
    bool Position = false;
    bool Rotation = false;
    bool Scale = false;

    // Run by Play() when at least one channel is on.
    base::signals::Signal<> m_ActionOnPlay;

    void Play() override;
    bool AnyChannelOn() const { return Position || Rotation || Scale; }

    template <class V>
    void Fields(V& v) {
        v("Target", Target);
        v("Position", Position);
        v("Rotation", Rotation);
        v("Scale", Scale);
    }

protected:
    void Awake() override;
};

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
