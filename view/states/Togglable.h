#pragma once
// A toggle held as a value record: changes its target's visibility, sprite and colours per state.

#include "core/platform/ColorStylePreset.h"
#include "core/platform/SpriteStylePreset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "view/states/IToggleable.h"
#include "view/states/VisibilityChange.h"

#include <memory>

namespace quarnis {

class Togglable : public IToggleable {
public:
    bool State() const override { return _state; }
    // Stores the state, then updates.
    void SetState(bool state) override;
    // A VisibilityChange outside the enumeration throws std::out_of_range.
    void UpdateState();

    engine::SceneObject* Target() const { return _target.Get(); }
    // Also takes the new target's image and label (none for an empty target).
    void SetTarget(engine::SceneObject* target);
    engine::Image* TargetImage() const { return _targetImage.Get(); }
    engine::RichTextLabel* TargetText() const { return _targetText.Get(); }

    bool ChangeVisibility = false;
    VisibilityChange OnStateSet = VisibilityChange::Ignore;
    VisibilityChange OffStateSet = VisibilityChange::Ignore;
    bool ChangeSprite = false;
    std::shared_ptr<SpriteStylePreset> OnSprite;
    std::shared_ptr<SpriteStylePreset> OffSprite;
    bool ChangeColor = false;
    std::shared_ptr<ColorStylePreset> OnColor;
    std::shared_ptr<ColorStylePreset> OffColor;

    template <class V>
    void Fields(V& v) {
        v("Target", _target);
        v("_targetImage", _targetImage);
        v("_targetText", _targetText);
        v("ChangeVisibility", ChangeVisibility);
        v("OnStateSet", OnStateSet);
        v("OffStateSet", OffStateSet);
        v("ChangeSprite", ChangeSprite);
        v("OnSprite", OnSprite);
        v("OffSprite", OffSprite);
        v("ChangeColor", ChangeColor);
        v("OnColor", OnColor);
        v("OffColor", OffColor);
        v("_state", _state);
    }

private:
    // False: the state's look stops here.
    bool ApplyVisibility(VisibilityChange change);

    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::Image> _targetImage;
    engine::Ref<engine::RichTextLabel> _targetText;
    bool _state = false;
};

} // namespace quarnis
