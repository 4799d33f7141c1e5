/*
 * Registers the component and, once the base class has done its own show step, fires the assigned
 * button's click signal directly.
 */
#include "menus/widgets/ButtonClickOnShow.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ButtonClickOnShow, "Quarnis.ButtonClickOnShow", "Quarnis", AViewBehaviour);

void ButtonClickOnShow::OnShow() {
    AViewBehaviour::OnShow();
    if (engine::Button* button = _buttonToClick.Get()) button->OnClick().Invoke();
}

} // namespace quarnis
