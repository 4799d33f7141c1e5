#pragma once
// The change name window: a name of at least three UTF-16 units is saved as the player's name and the
// window closes with it (a string); a shorter or empty one shows the too-short error.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quarnis {

class ChangeNameWindowController : public WindowControllerExtended {
public:
    static constexpr std::size_t MinimumLength = 3;

    // Designer settings.
    engine::Ref<engine::InputField> Input;
    engine::Ref<engine::SceneObject> ErrorNameTaken;
    engine::Ref<engine::SceneObject> ErrorNameTooShort;
    engine::Ref<engine::Button> SubmitButton;

    // The text's length in UTF-16 units; a malformed byte counts as one unit.
    static std::size_t Utf16Length(std::string_view utf8);

    void OnSubmitClick();

    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("Input", Input);
        v("ErrorNameTaken", ErrorNameTaken);
        v("ErrorNameTooShort", ErrorNameTooShort);
        v("SubmitButton", SubmitButton);
    }

protected:
    void OnWindowClosing() override;

private:
    void Listen(bool listen);
    void Accept(const std::string& name);
    void ShowErrors(bool tooShort, bool taken);

    bool _bWaiting = false;
};

} // namespace quarnis
