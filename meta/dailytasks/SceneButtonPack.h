#pragma once
// Every button of the loaded scenes, inactive ones included, gathered when the pack is created; a click
// on any of them is reported with that button.

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

#include <utility>
#include <vector>

namespace quarnis {

class SceneButtonPack : public engine::ScriptBehaviour {
public:
    base::signals::Signal<engine::Button*> ButtonPressed;

    // The buttons gathered, in scene order.
    std::vector<engine::Button*> Buttons() const;

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<engine::Ref<engine::Button>, base::runtime::Delegate<void()>>> _buttons;
};

} // namespace quarnis
