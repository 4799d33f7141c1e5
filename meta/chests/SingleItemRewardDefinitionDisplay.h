#pragma once
// One item cell of a reward preview: name, a hidden addition text, the item's sprite and background.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>

namespace quarnis {

class SingleItemRewardDefinitionDisplay : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::RichTextLabel> Description;
    engine::Ref<engine::RichTextLabel> Name;
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::Image> ItemBkg;

    // Each sprite only when both the image and the sprite exist.
    void SetData(const std::shared_ptr<engine::Sprite>& itemSprite,
                 const std::shared_ptr<engine::Sprite>& backgroundSprite, const std::string& localizedName,
                 const std::string& localizedAddition);

    template <class V>
    void Fields(V& v) {
        v("Description", Description);
        v("Name", Name);
        v("ItemImage", ItemImage);
        v("ItemBkg", ItemBkg);
    }
};

} // namespace quarnis
