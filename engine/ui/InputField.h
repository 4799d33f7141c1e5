#pragma once
// A control holding text that the player types. Setting the text notifies the value-changed event only
// when it changes; SetTextWithoutNotify notifies nothing. There is no on-screen keyboard: the platform
// (or a test, as a player would) sets the typed text, or types into the field a click focused.

#include "engine/ui/EventHandlers.h"
#include "engine/ui/PersistentEventOf.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;

    // The field a click focused last, while it is active, enabled and interactable; none otherwise.
    static InputField* Focused();
    // Appends the text to the focused field, or removes its last character (a whole UTF-8 sequence);
    // nothing without one.
    static void TypeIntoFocused(std::string_view text);
    static void BackspaceFocused();

    void OnPointerClick(PointerEventData& eventData) override;

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(std::string text) { _text = std::move(text); }

    PersistentEventOf<std::string>& OnValueChanged() { return _onValueChanged; }

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("text", _text);
        v("onValueChanged", _onValueChanged);
    }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string _text;
    PersistentEventOf<std::string> _onValueChanged;
};

} // namespace engine
