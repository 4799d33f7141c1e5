#pragma once
// Shows or hides a label per state and, when shown, may change its colour.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/RichTextLabel.h"
#include "view/states/AToggleableBehaviour.h"

namespace quarnis {

class ToggleText : public AToggleableBehaviour {
public:
    void UpdateState() override;

    bool VisibleOnState = true;
    bool VisibleOffState = true;
    bool ChangeColor = false;
    engine::Color OnStateColor = engine::Color::White();
    engine::Color OffStateColor{0.5f, 0.5f, 0.5f, 1.0f};

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("VisibleOnState", VisibleOnState);
        v("VisibleOffState", VisibleOffState);
        v("ChangeColor", ChangeColor);
        v("OnStateColor", OnStateColor);
        v("OffStateColor", OffStateColor);
        v("_text", _text);
    }

private:
    // Empty: the label on this scene object, looked up at each update until found.
    engine::Ref<engine::RichTextLabel> _text;
};

} // namespace quarnis
