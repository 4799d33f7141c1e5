#pragma once
// A debug button that carries the settings of a bug report (whether to take a screenshot, the
// skin's prefix of the report's title) and does nothing when pressed.

#include "persistence/skins/GameFactoryStringReference.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

#include <memory>

namespace quarnis {

class BugReportButton : public engine::ScriptBehaviour {
public:
    bool TakeScreenshot = false;
    std::shared_ptr<GameFactoryStringReference> GamePrefixStringReference;
    engine::Ref<engine::Button> _button;

    template <class V>
    void Fields(V& v) {
        v("TakeScreenshot", TakeScreenshot);
        v("GamePrefixStringReference", GamePrefixStringReference);
        v("_button", _button);
    }
};

} // namespace quarnis
