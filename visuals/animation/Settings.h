#pragma once
// What every channel of the transform animator has: a back reference to its animator and, with
// AdvancedTiming, a time controller of its own instead of the animator's shared one.

#include "visuals/animation/TimeControler.h"

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

class TransformAnimatorUltimate;

class Settings {
public:
    virtual ~Settings() = default;

    TransformAnimatorUltimate* TransformAnimator = nullptr;
    bool AdvancedTiming = false;
    TimeControler::TimeControler TimeSettings;

    virtual void Init(TransformAnimatorUltimate* animator) { TransformAnimator = animator; }
    // The controller this channel runs on.
    TimeControler::TimeControler& Timing();

    // Editing aids: the channel's own timing to the animators' shared clipboard, and back from it
    // (which starts the animator over).
    void Copy();
    void Paste();

    template <class V>
    void Fields(V& v) {
        v("AdvancedTiming", AdvancedTiming);
        v("TimeSettings", TimeSettings);
    }
};

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
