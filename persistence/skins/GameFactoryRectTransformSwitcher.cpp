/*
 * Hands the placement that the base class found in the skin to the object's rect transform.
 */
#include "persistence/skins/GameFactoryRectTransformSwitcher.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameFactoryRectTransformSwitcher, "Vanto.GameFactory.GameFactoryRectTransformSwitcher", "Vanto",
                     engine::ScriptBehaviour);

void GameFactoryRectTransformSwitcher::Apply(const Vanto::DataStructures::RectTransformSnapshot& value) {
    // The cast gives null for a plain transform, so a switcher on a non-UI object does nothing.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) value.ApplyTo(*rect);
}

} // namespace quarnis
