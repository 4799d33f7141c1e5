#pragma once
// A control holding text that the player types. Setting the text notifies the value-changed event only
// when it changes; SetTextWithoutNotify notifies nothing. There is no on-screen keyboard: the platform
// (or a test, as a player would) sets the typed text.

#include "engine/ui/PersistentEventOf.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class InputField : public Selectable {
public:
    InputField() = default;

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

private:
    std::string _text;
    PersistentEventOf<std::string> _onValueChanged;
};

} // namespace engine
