#pragma once
// One clickable line of text in a designer list.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/RichTextLabel.h"

#include <string>

namespace quarnis {

class SimpleTextItem : public engine::ScriptBehaviour {
public:
    // Designer settings.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RichTextLabel> textDisplay;

    // Writes the text and adds the click action.
    void Initialize(const std::string& text, const engine::PersistentEvent::Listener& onClick);

    template <class V>
    void Fields(V& v) {
        v("button", button);
        v("textDisplay", textDisplay);
    }
};

} // namespace quarnis
