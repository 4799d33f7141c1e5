/*
 * Copies the label's text and style into the record handed to the backend.
 */
#include "engine/ui/RichTextLabel.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(RichTextLabel, "Engine.UI.RichTextLabel", "Engine", Graphic);

void RichTextLabel::SetOutlineWidth(float width) {
    // Checked before the clamp because comparisons with NaN are false, so clamping could not be
    // relied on to remove it.
    if (std::isnan(width)) throw std::invalid_argument("A label's outline width must be a number");
    _outlineWidth = Mathf::Clamp01(width);
}

bool RichTextLabel::BuildRecord(GraphicRecord& record, std::string& text) const {
    record.kind = GraphicKind::RichText;
    // Appended, so text already in the buffer is kept.
    text += _text;
    record.fontSize = _fontSize;
    record.alignment = _alignment;
    record.faceColor = _faceColor;
    record.outlineColor = _outlineColor;
    record.outlineWidth = _outlineWidth;
    record.glowColor = _glowColor;
    record.maxVisibleCharacters = _maxVisibleCharacters;
    return true;
}

} // namespace engine
