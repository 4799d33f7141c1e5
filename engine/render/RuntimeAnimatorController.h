#pragma once
// What an animator plays: an authored controller (AnimatorController.h), or an override controller
// that plays an authored one with some of its clips replaced (AnimatorOverrideController.h).

#include "engine/assets/Asset.h"
#include "engine/render/AnimationClip.h"

#include <memory>
#include <vector>

namespace engine {

class AnimatorController;

class RuntimeAnimatorController : public Asset {
public:
    // The authored controller behind it; null for an override controller that wraps none.
    virtual const AnimatorController* Source() const = 0;
    // The clip played in place of an authored clip (the clip itself when nothing replaces it).
    virtual std::shared_ptr<AnimationClip> ClipFor(const std::shared_ptr<AnimationClip>& authored) const = 0;

    // Every clip of the source's states, layer by layer in state order (a machine's own states, then
    // its machines'), each as ClipFor gives it; a clip played by two states is listed twice.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

    template <class V>
    void Fields(V&) {}

protected:
    RuntimeAnimatorController() = default;
};

} // namespace engine
