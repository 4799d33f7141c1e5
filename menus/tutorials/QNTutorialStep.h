#pragma once
// The game's tutorial step: the engine's step with the localisation term of its speech bubble and the
// way its click target is marked.

#include "menus/tutorials/TutorialHighlightType.h"

#include "view/tutorials/ATutorialStep.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class QNTutorialStep : public ATutorialStep {
public:
    std::string BubbleTerm;
    TutorialHighlightType TargetHighlightType = TutorialHighlightType::RectangularCorners;

    // The term; none when it is empty, so that no empty bubble shows.
    std::optional<std::string> GetBubbleTerm() const override;
    // The game's bubbles have no picture.
    bool TryToGetBubbleSprite(std::shared_ptr<engine::Sprite>& sprite) const override;
    // The term's text in "English (United States)"; empty for an empty term.
    std::string GetBubbleMessage() const override;

    template <class V>
    void Fields(V& v) {
        ATutorialStep::Fields(v);
        v("BubbleTerm", BubbleTerm);
        v("TargetHighlightType", TargetHighlightType);
    }
};

} // namespace quarnis
