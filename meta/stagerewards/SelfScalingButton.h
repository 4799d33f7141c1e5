#pragma once
// A button that grows in when made active and shrinks away when made inactive; while inactive it
// cannot be pressed.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
}

namespace quarnis {

class SelfScalingButton : public AViewBehaviour {
public:
    engine::Ref<engine::Button> assignedButton;
    float tweenTime = 0.3f;
    platform::tween::Ease inTweenEase = platform::tween::Ease::OutQuad;
    platform::tween::Ease outTweenEase = platform::tween::Ease::InQuad;

    engine::Button* AssignedButton() const { return assignedButton.Get(); }
    bool Active() const { return _active; }
    // Immediate: flag, interactability and scale at once; otherwise only a change of the flag, with the
    // scale tweened to 1 or 0.
    void SetActive(bool active, bool immediate);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("assignedButton", assignedButton);
        v("tweenTime", tweenTime);
        v("inTweenEase", inTweenEase);
        v("outTweenEase", outTweenEase);
    }

protected:
    void OnDestroy() override;

private:
    bool _active = true;
    platform::tween::Tween _scaleTween;
};

} // namespace quarnis
