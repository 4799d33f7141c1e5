/*
 * Registers the two concrete button types and holds the switching they share. Awake hooks Switch
 * to the button's click and OnDestroy unhooks it; the direction is fixed by the flag each subclass
 * passes to the constructor.
 */
#include "menus/widgets/ButtonSwitchObjects.h"

#include "view/behaviours/ABaseViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ButtonActivateObject, "Quarnis.ButtonActivateObject", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(ButtonDeactivateObject, "Quarnis.ButtonDeactivateObject", "Quarnis", engine::ScriptBehaviour);

void ButtonSwitchObjects::Awake() {
    if (engine::Button* button = _button.Get()) button->OnClick().AddListener(ClickListener());
}

void ButtonSwitchObjects::OnDestroy() {
    // The delegate is bound anew here, so removal relies on it comparing equal to the one added in
    // Awake.
    if (engine::Button* button = _button.Get()) button->OnClick().RemoveListener(ClickListener());
}

void ButtonSwitchObjects::Switch() {
    for (const engine::Ref<engine::SceneObject>& target : _objects) {
        engine::SceneObject* object = target.Get();
        if (object == nullptr) continue;
        // The object is switched before its view is called, so on deactivation OnHideView runs on
        // an already inactive object.
        object->SetActive(_activate);
        ABaseViewBehaviour* view = object->GetComponent<ABaseViewBehaviour>();
        if (view == nullptr) continue;
        if (_activate)
            view->OnShowView(nullptr);
        else
            view->OnHideView(nullptr);
    }
}

} // namespace quarnis
