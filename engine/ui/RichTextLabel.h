#pragma once
// A text graphic whose text carries markup ("<b>", "<color=#RRGGBB>", "<sprite name=...>"), kept as
// written; the backend reads it. Besides the graphic's colour it has a face colour and an outline
// colour (8 bits a channel), an outline width (0..1 of the glyph), a glow colour, a font size (UI
// units), an alignment, and how many characters are shown.

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

class RichTextLabel : public Graphic {
public:
    static constexpr int kAllCharacters = 99999;

    RichTextLabel() = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color32 FaceColor() const { return _faceColor; }
    void SetFaceColor(Color32 color) { _faceColor = color; }
    Color32 OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color32 color) { _outlineColor = color; }
    // Kept within [0, 1]; throws std::invalid_argument for NaN.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);
    Color GlowColor() const { return _glowColor; }
    void SetGlowColor(Color color) { _glowColor = color; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    // Characters past this many are not shown; never below 0.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count < 0 ? 0 : count; }

    bool BuildRecord(GraphicRecord& record, std::string& text) const override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", _text);
        v("faceColor", _faceColor);
        v("outlineColor", _outlineColor);
        v.Property(
            "outlineWidth", [this] { return _outlineWidth; }, [this](float width) { SetOutlineWidth(width); });
        v("glowColor", _glowColor);
        v("fontSize", _fontSize);
        v("alignment", _alignment);
        v.Property(
            "maxVisibleCharacters", [this] { return _maxVisibleCharacters; },
            [this](int count) { SetMaxVisibleCharacters(count); });
    }

private:
    std::string _text;
    Color32 _faceColor{255, 255, 255, 255};
    Color32 _outlineColor{0, 0, 0, 255};
    float _outlineWidth = 0.0f;
    Color _glowColor{0.0f, 0.0f, 0.0f, 0.0f};
    float _fontSize = 36.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    int _maxVisibleCharacters = kAllCharacters;
};

} // namespace engine
