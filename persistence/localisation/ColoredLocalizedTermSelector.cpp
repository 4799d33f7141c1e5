#include "persistence/localisation/ColoredLocalizedTermSelector.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

namespace quarnis {

void ColoredLocalizedTermSelector::UpdateColor(engine::Text* text) const {
    if (!engine::IsAlive(text)) return;
    if (UseColor) text->SetColor(Color);
    if (UseSecondaryColor) {
        if (auto* outline = text->GetComponent<engine::Outline>()) outline->SetEffectColor(SecondaryColor);
    }
}

void ColoredLocalizedTermSelector::UpdateColor(engine::RichTextLabel* label) const {
    if (engine::IsAlive(label) && UseColor) label->SetColor(Color);
}

} // namespace quarnis
