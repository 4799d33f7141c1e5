#pragma once
// A term with an optional text colour and an optional secondary colour. On a plain UI text the
// secondary colour goes to the text's outline effect; on a rich-text label only the text colour is
// used and no outline is touched.

#include "persistence/localisation/LocalizedTermSelector.h"

#include "engine/math/Color.h"

namespace engine {
class RichTextLabel;
class Text;
} // namespace engine

namespace quarnis {

class ColoredLocalizedTermSelector : public LocalizedTermSelector {
public:
    bool UseColor = false;
    engine::Color Color = engine::Color::White();
    bool UseSecondaryColor = false;
    engine::Color SecondaryColor = engine::Color::White();

    ColoredLocalizedTermSelector() = default;
    ColoredLocalizedTermSelector(bool useColor, engine::Color color, bool useSecondaryColor,
                                 engine::Color secondaryColor)
        : UseColor(useColor), Color(color), UseSecondaryColor(useSecondaryColor), SecondaryColor(secondaryColor) {}

    void UpdateColor(engine::Text* text) const;
    void UpdateColor(engine::RichTextLabel* label) const;

    template <class V>
    void Fields(V& v) {
        LocalizedTermSelector::Fields(v);
        v("UseColor", UseColor);
        v("Color", Color);
        v("UseSecondaryColor", UseSecondaryColor);
        v("SecondaryColor", SecondaryColor);
    }
};

} // namespace quarnis
