/*
 * Adds the string to the canvas's shared text and tells whether the font's character set covers a
 * given string.
 */
#include "engine/ui/Text.h"

#include "engine/assets/DescribedTypeOf.h"

#include "base/runtime/Utf8.h"

namespace engine {

ENGINE_REGISTER_TYPE(Text, "Engine.UI.Text", "Engine", Graphic);

bool Text::BuildRecord(GraphicRecord& record, std::string& text) const {
    record.kind = GraphicKind::Text;
    // Appended, so text already in the buffer stays.
    text += _text;
    record.fontSize = static_cast<float>(_fontSize);
    record.alignment = _alignment;
    return true;
}

bool Text::HasCharacters(std::string_view text) const {
    if (_fontCharacters.empty()) return true;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : base::runtime::Utf8SequenceLength(text, i);
        if (length == 0) return false;
        // Looks for the whole byte sequence at once, so a two-byte letter must match both bytes.
        if (_fontCharacters.find(text.substr(i, length)) == std::string::npos) return false;
        i += length;
    }
    return true;
}

} // namespace engine
