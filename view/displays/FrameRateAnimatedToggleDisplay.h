#pragma once
// The settings toggle between 60 and 30 frames per second. While shown it listens to its button; it
// shows the current rate by playing a resting state (at 60 ToggleAnimation1EndID, at any other rate
// ToggleAnimation2EndID), and a click switches the rate and plays the switching state
// (ToggleAnimation1ID to 60, ToggleAnimation2ID to 30). Without an animator it shows nothing; without
// a button it cannot be clicked.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"

#include <string>

namespace quarnis {

class FrameRateAnimatedToggleDisplay : public AViewBehaviour {
public:
    engine::Ref<engine::Animator> Animator;
    std::string ToggleAnimation1ID;
    std::string ToggleAnimation2ID;
    std::string ToggleAnimation1EndID;
    std::string ToggleAnimation2EndID;
    engine::Ref<engine::Button> Button;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("Animator", Animator);
        v("ToggleAnimation1ID", ToggleAnimation1ID);
        v("ToggleAnimation2ID", ToggleAnimation2ID);
        v("ToggleAnimation1EndID", ToggleAnimation1EndID);
        v("ToggleAnimation2EndID", ToggleAnimation2EndID);
        v("Button", Button);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnClick();
    void UpdateDisplay(bool animate);
    engine::PersistentEvent::Listener ClickListener() {
        return engine::PersistentEvent::Listener::Bind(this, &FrameRateAnimatedToggleDisplay::OnClick);
    }
};

} // namespace quarnis
