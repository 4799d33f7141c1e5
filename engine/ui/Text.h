#pragma once
// A plain text graphic: a string drawn in its colour at a font size (UI units), aligned in its rect.
// Its font's character set says which characters it can draw; an empty set draws every character.

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <string_view>

namespace engine {

class Text : public Graphic {
public:
    Text() = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    const std::string& FontCharacters() const { return _fontCharacters; }
    void SetFontCharacters(std::string characters) { _fontCharacters = std::move(characters); }
    // Whether the font has every character of the text (UTF-8; a malformed byte counts as missing).
    bool HasCharacters(std::string_view text) const;

    bool BuildRecord(GraphicRecord& record, std::string& text) const override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", _text);
        v("fontSize", _fontSize);
        v("alignment", _alignment);
        v("fontCharacters", _fontCharacters);
    }

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    std::string _fontCharacters;
};

} // namespace engine
