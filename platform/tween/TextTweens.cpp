/*
 * Builds typing tweens for two unrelated label types through one template, which needs only
 * GetText and SetText from the object. Both public overloads just move their strings into it.
 */
#include "platform/tween/TextTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

#include <utility>

namespace platform::tween {
namespace {

template <class Obj>
Tween Typing(Obj* object, std::string end, float duration, bool richText, ScrambleMode mode, std::string chars) {
    // Checked before any tween is made. Both lambdas capture this reference by value, so they do
    // not depend on the raw pointer or on this call's locals.
    const engine::Ref<Obj> ref = detail::RequireObject(object);
    return Tweens::Text([ref] { return ref->GetText(); }, [ref](const std::string& text) { ref->SetText(text); },
                        std::move(end), duration, richText, mode, std::move(chars))
        .SetTarget(object);
}

} // namespace

Tween TextTweens::Text(engine::Text* text, std::string end, float duration, bool richTextEnabled,
                       ScrambleMode scrambleMode, std::string scrambleChars) {
    return Typing(text, std::move(end), duration, richTextEnabled, scrambleMode, std::move(scrambleChars));
}

Tween TextTweens::Text(engine::RichTextLabel* label, std::string end, float duration, bool richTextEnabled,
                       ScrambleMode scrambleMode, std::string scrambleChars) {
    return Typing(label, std::move(end), duration, richTextEnabled, scrambleMode, std::move(scrambleChars));
}

} // namespace platform::tween
