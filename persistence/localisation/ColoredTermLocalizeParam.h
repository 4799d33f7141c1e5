#pragma once
// A term parameter shown in a colour: "<color=#RRGGBB>" + the translation + "</color>".

#include "persistence/localisation/RichTextBuilder.h"
#include "persistence/localisation/TermLocalizeParam.h"

#include "engine/math/Color.h"

#include <string>

namespace quarnis {

class ColoredTermLocalizeParam : public TermLocalizeParam {
public:
    engine::Color Color = engine::Color::White();

    ColoredTermLocalizeParam() = default;
    ColoredTermLocalizeParam(std::string paramName, std::string term, engine::Color color)
        : TermLocalizeParam(std::move(paramName), std::move(term)), Color(color) {}

    std::string GetParamValue() const override {
        std::string text = "<color=#";
        RichTextBuilder::AppendHexRGB(text, Color);
        text.push_back('>');
        text += TermLocalizeParam::GetParamValue();
        text += "</color>";
        return text;
    }
    bool IsRichText() const override { return true; }

    template <class V>
    void Fields(V& v) {
        TermLocalizeParam::Fields(v);
        v("Color", Color);
    }
};

} // namespace quarnis
