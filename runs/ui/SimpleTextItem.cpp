/*
 * Fills one list line; an unset label or button is skipped, and a second call adds its listener
 * beside the first one.
 */
#include "runs/ui/SimpleTextItem.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SimpleTextItem, "Quarnis.SimpleTextItem", "Quarnis", engine::ScriptBehaviour);

void SimpleTextItem::Initialize(const std::string& text, const engine::PersistentEvent::Listener& onClick) {
    if (engine::RichTextLabel* label = textDisplay.Get()) label->SetText(text);
    if (engine::Button* clicked = button.Get()) clicked->OnClick().AddListener(onClick);
}

} // namespace quarnis
