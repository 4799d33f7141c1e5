#pragma once
// A UI button that asks the screen service for its screen when clicked; a click during a change
// does nothing.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <string>

namespace engine {
class Button;
} // namespace engine

namespace quarnis {

class ChangeScreenButton : public engine::ScriptBehaviour {
public:
    std::string _Screen;

    // The button set, else the one on the same object (kept once found).
    engine::Button* Button();
    void SetButton(engine::Button* button) { _button = button; }

    template <class V>
    void Fields(V& v) {
        v("_Screen", _Screen);
        v("_button", _button);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
};

} // namespace quarnis
