/*
 * Answers whether a control accepts input, asking the canvas groups only when its own switch is
 * on.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

PLATFORM_REGISTER_TYPE(Selectable, "Engine.UI.Selectable", "Engine", Behaviour).Abstract();

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::EffectOn(GetSceneObject()).interactable;
}

} // namespace engine
