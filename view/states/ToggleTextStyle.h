#pragma once
// ToggleText with the colours taken from style assets; an unset style leaves the colour as it is.

#include "core/platform/ColorStylePreset.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"
#include "view/states/AToggleableBehaviour.h"

#include <memory>

namespace quarnis {

class ToggleTextStyle : public AToggleableBehaviour {
public:
    void UpdateState() override;

    bool VisibleOnState = true;
    bool VisibleOffState = true;
    bool ChangeColor = false;
    std::shared_ptr<ColorStylePreset> OnColor;
    std::shared_ptr<ColorStylePreset> OffColor;

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("VisibleOnState", VisibleOnState);
        v("VisibleOffState", VisibleOffState);
        v("ChangeColor", ChangeColor);
        v("OnColor", OnColor);
        v("OffColor", OffColor);
        v("_text", _text);
    }

private:
    engine::Ref<engine::RichTextLabel> _text;
};

} // namespace quarnis
