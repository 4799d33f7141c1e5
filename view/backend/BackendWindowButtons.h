#pragma once
// Wiring of the backend windows' buttons and inputs: removed first, so a listener is never added twice.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

namespace quarnis::BackendWindowButtons {

inline void Listen(const engine::Ref<engine::Button>& button, const engine::PersistentEvent::Listener& listener,
                   bool wire) {
    engine::Button* target = button.Get();
    if (target == nullptr) return;
    target->OnClick().RemoveListener(listener);
    if (wire) target->OnClick().AddListener(listener);
}

inline void Listen(const engine::Ref<engine::InputField>& input,
                   const engine::PersistentEventOf<std::string>::Listener& listener, bool wire) {
    engine::InputField* target = input.Get();
    if (target == nullptr) return;
    target->OnValueChanged().RemoveListener(listener);
    if (wire) target->OnValueChanged().AddListener(listener);
}

// The input's text, or empty without one.
inline std::string TextOf(const engine::Ref<engine::InputField>& input) {
    const engine::InputField* target = input.Get();
    return target != nullptr ? target->Text() : std::string();
}

} // namespace quarnis::BackendWindowButtons
