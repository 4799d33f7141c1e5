#pragma once
// The tutorial's speech bubble. Showing stores the step's term and plays the bubble's animation
// ("Shown" on, "Update" fired); the animation puts the term into the text through UpdateBubbleText.

#include "view/tutorials/ATutorialStep.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "platform/localisation/LabelLocalizer.h"

#include <string>

namespace quarnis {

class TutorialBubbleController : public engine::ScriptBehaviour {
public:
    static constexpr int kShownHash = engine::Animator::StringToHash("Shown");
    static constexpr int kUpdateHash = engine::Animator::StringToHash("Update");

    void ShowBubble(const ATutorialStep& step);
    void HideBubble();
    void UpdateBubbleText();
    engine::Animator* BubbleAnimator() const { return _BubbleAnimator.Get(); }
    const std::string& NextTerm() const { return _nextTerm; }

    template <class V>
    void Fields(V& v) {
        v("_BubbleAnimator", _BubbleAnimator);
        v("_BubbleLocalize", _BubbleLocalize);
        v("_BubbleImage", _BubbleImage);
    }

private:
    engine::Ref<engine::Animator> _BubbleAnimator;
    engine::Ref<platform::localisation::LabelLocalizer> _BubbleLocalize;
    engine::Ref<engine::Image> _BubbleImage;
    std::string _nextTerm;
};

} // namespace quarnis
