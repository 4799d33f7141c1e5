/*
 * Awake finds the toggle, applies the default state and then subscribes ShowContent to the
 * toggle's changes; OnDestroy unsubscribes it.
 */
#include "menus/widgets/InfoToggle.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(InfoToggle, "Quarnis.InfoToggle", "Quarnis", AViewBehaviour);

namespace {
using Changed = base::runtime::Delegate<void(bool)>;
} // namespace

void InfoToggle::Awake() {
    AViewBehaviour::Awake();
    _toggle = GetComponent<engine::Toggle>();
    Reset();
    if (engine::Toggle* toggle = _toggle.Get())
        toggle->OnValueChanged().AddListener(Changed::Bind(this, &InfoToggle::ShowContent));
}

void InfoToggle::OnDestroy() {
    // Binds the same object and method as Awake, so that the listener added there is the one
    // removed.
    if (engine::Toggle* toggle = _toggle.Get())
        toggle->OnValueChanged().RemoveListener(Changed::Bind(this, &InfoToggle::ShowContent));
    AViewBehaviour::OnDestroy();
}

void InfoToggle::OnHide() {
    AViewBehaviour::OnHide();
    Reset();
}

void InfoToggle::Reset() {
    // The toggle is set silently, so the panel is updated by the direct call below, which also
    // works when there is no toggle.
    if (engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(defaultState);
    ShowContent(defaultState);
}

void InfoToggle::ShowContent(bool shown) {
    if (engine::SceneObject* content = infoContent.Get()) content->SetActive(shown);
}

} // namespace quarnis
