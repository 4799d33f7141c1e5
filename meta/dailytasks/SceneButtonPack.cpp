/*
 * Gathers the scenes' buttons once at Awake, hooks a listener onto each and keeps the two
 * together, so that OnDestroy can take off exactly what was added. Buttons created later are not
 * covered.
 */
#include "meta/dailytasks/SceneButtonPack.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SceneButtonPack, "Quarnis.SceneButtonPack", "Quarnis", engine::ScriptBehaviour);

std::vector<engine::Button*> SceneButtonPack::Buttons() const {
    std::vector<engine::Button*> buttons;
    for (const auto& [button, listener] : _buttons)
        if (engine::Button* live = button.Get()) buttons.push_back(live);
    return buttons;
}

void SceneButtonPack::Awake() {
    for (engine::Button* button : engine::SceneObject::FindObjectsOfType<engine::Button>(true)) {
        auto listener = base::runtime::Delegate<void()>::FromLambda([this, button] { ButtonPressed.Dispatch(button); });
        button->OnClick().AddListener(listener);
        _buttons.emplace_back(engine::Ref<engine::Button>(button), std::move(listener));
    }
}

void SceneButtonPack::OnDestroy() {
    // A button may be gone before the pack; its reference then gives null and there is nothing to
    // detach from.
    for (auto& [button, listener] : _buttons)
        if (engine::Button* live = button.Get()) live->OnClick().RemoveListener(listener);
    _buttons.clear();
}

} // namespace quarnis
