#pragma once
// Plays an authored controller with some of its clips replaced: a slot per authored clip name, which
// reads as the replacing clip or, when there is none, the authored clip. Writing none to a slot takes
// its replacement away. Animators that play it see a change at their next update; a change of the
// wrapped controller reaches them when they take the override controller again.
//
// Data: {"$type": "AnimatorOverrideController", "controller": "render/Hero",
//        "overrides": [{"original": "DefaultAttack", "clip": "render/HeavyAttack"}]}

#include "engine/render/AnimatorController.h"
#include "engine/render/DataCheck.h"
#include "engine/render/RuntimeAnimatorController.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    // One replaced slot: the authored clip's name and the clip played in its place.
    struct Override {
        std::string original;
        std::shared_ptr<AnimationClip> clip;

        template <class V>
        void Fields(V& v) {
            v("original", original);
            v("clip", clip);
        }
    };

    AnimatorOverrideController() = default;

    static std::shared_ptr<AnimatorOverrideController> Create(std::string name,
                                                              std::shared_ptr<AnimatorController> controller);

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    // Keeps only the replacements whose slot the new controller has.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // The slot's clip: the replacement, else the authored clip of that name; null for a name that is no
    // clip of the controller.
    std::shared_ptr<AnimationClip> Get(std::string_view clipName) const;
    // Null takes the replacement away. A name that is no clip of the controller gives a warning and
    // changes nothing.
    void Set(std::string_view clipName, std::shared_ptr<AnimationClip> clip);
    int OverridesCount() const { return static_cast<int>(_overrides.size()); }
    const std::vector<Override>& Overrides() const { return _overrides; }

    const AnimatorController* Source() const override { return _controller.get(); }
    std::shared_ptr<AnimationClip> ClipFor(const std::shared_ptr<AnimationClip>& authored) const override;

    template <class V>
    void Fields(V& v) {
        v("controller", _controller);
        v("overrides", _overrides);
    }
    // After the load has read the controller too.
    template <class V>
    void CheckRead(V& v) const {
        std::string field;
        const std::string problem = Problem(field);
        if (!problem.empty()) RefuseData(v, field, problem);
    }

private:
    bool HasSlot(std::string_view clipName) const;
    // Why the replacements cannot be used with the controller, or "" (the place in `field`).
    std::string Problem(std::string& field) const;

    std::shared_ptr<AnimatorController> _controller;
    std::vector<Override> _overrides;
};

} // namespace engine
