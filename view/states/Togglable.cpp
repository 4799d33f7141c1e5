/*
 * Applies an on or off look to one target: SetState stores the state, and UpdateState then works
 * through visibility, sprite and colour. The visibility step can end the update, so a look that
 * hides the target leaves its sprite and colour as they were. SetTarget fills the image and label
 * references that the later steps write to.
 */
#include "view/states/Togglable.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(Togglable, "Vanto.UI.Togglable", "Vanto");

void Togglable::SetState(bool state) {
    _state = state;
    // Runs even when the state is unchanged, so setting the same state again reapplies its look.
    UpdateState();
}

void Togglable::SetTarget(engine::SceneObject* target) {
    _target = target;
    // Looked up once here, so a component added to the target later is not picked up until the
    // next SetTarget.
    _targetImage = target ? target->GetComponent<engine::Image>() : nullptr;
    _targetText = target ? target->GetComponent<engine::RichTextLabel>() : nullptr;
}

bool Togglable::ApplyVisibility(VisibilityChange change) {
    engine::Image* image = _targetImage.Get();
    engine::RichTextLabel* text = _targetText.Get();
    switch (change) {
    case VisibilityChange::Ignore: return true;
    case VisibilityChange::Activate:
    case VisibilityChange::Deactivate:
        if (engine::SceneObject* target = _target.Get()) target->SetActive(change == VisibilityChange::Activate);
        return change == VisibilityChange::Activate;
    case VisibilityChange::Enable:
    case VisibilityChange::Disable:
        // Enable and Disable act on the image and label alone; the scene object's own active flag
        // stays as it is.
        if (image) image->SetEnabled(change == VisibilityChange::Enable);
        if (text) text->SetEnabled(change == VisibilityChange::Enable);
        return change == VisibilityChange::Enable;
    }
    throw std::out_of_range("change: " + std::to_string(static_cast<int>(change)) + " is not a VisibilityChange");
}

void Togglable::UpdateState() {
    // With OffStateSet at Disable, turning off disables the image and label and returns here, so
    // OffColor is not applied.
    if (ChangeVisibility && !ApplyVisibility(_state ? OnStateSet : OffStateSet)) return;
    const ColorStylePreset* color = ChangeColor ? (_state ? OnColor : OffColor).get() : nullptr;
    if (engine::Image* image = _targetImage.Get()) {
        const SpriteStylePreset* sprite = ChangeSprite ? (_state ? OnSprite : OffSprite).get() : nullptr;
        if (sprite) image->SetSprite(sprite->Sprite);
        if (color) image->SetColor(color->Color);
    }
    if (engine::RichTextLabel* text = _targetText.Get()) {
        if (color) text->SetColor(color->Color);
    }
}

} // namespace quarnis
