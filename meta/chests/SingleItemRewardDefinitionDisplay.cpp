/*
 * Fills one preview cell from ready-made texts and sprites, skipping each widget that isn't
 * assigned, so a prefab may leave some out.
 */
#include "meta/chests/SingleItemRewardDefinitionDisplay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SingleItemRewardDefinitionDisplay, "Quarnis.SingleItemRewardDefinitionDisplay", "Quarnis",
                     engine::ScriptBehaviour);

void SingleItemRewardDefinitionDisplay::SetData(const std::shared_ptr<engine::Sprite>& itemSprite,
                                                const std::shared_ptr<engine::Sprite>& backgroundSprite,
                                                const std::string& localizedName,
                                                const std::string& localizedAddition) {
    // The text is set although the object is switched off, so it is ready once something else
    // activates it. Each further call hides it again.
    if (engine::RichTextLabel* description = Description.Get()) {
        description->GetSceneObject()->SetActive(false);
        description->SetText(localizedAddition);
    }
    if (engine::RichTextLabel* name = Name.Get()) name->SetText(localizedName);
    // Without a new sprite the image keeps its current one, which matters when a cell is filled
    // again.
    if (engine::Image* image = ItemImage.Get(); image != nullptr && itemSprite) image->SetSprite(itemSprite);
    if (engine::Image* background = ItemBkg.Get(); background != nullptr && backgroundSprite)
        background->SetSprite(backgroundSprite);
}

} // namespace quarnis
