/*
 * Keeps a chest and draws its name and opened sprite, with a fallback text when there is none.
 */
#include "meta/chests/ChestRewardDisplay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(ChestRewardDisplay, "Quarnis.ChestRewardDisplay", "Quarnis", engine::ScriptBehaviour);

void ChestRewardDisplay::SetChest(std::shared_ptr<AChest> chest) {
    _chest = std::move(chest);
    // While inactive only the chest is stored; OnEnable redraws later, so the latest chest set is
    // the one shown.
    if (GetSceneObject()->ActiveInHierarchy()) Redraw();
}

void ChestRewardDisplay::Redraw() {
    if (engine::RichTextLabel* label = Name.Get())
        label->SetText(_chest ? _chest->ChestNameLocalized().ToString() : std::string(NotFoundText));
    if (engine::Image* icon = Icon.Get()) icon->SetSprite(_chest ? _chest->ChestSpriteOpened() : nullptr);
}

} // namespace quarnis
