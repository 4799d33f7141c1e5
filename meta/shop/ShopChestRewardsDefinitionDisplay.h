#pragma once
// Shows a chest offer: the chest's name, the offer's sprite or else the chest's closed sprite, and the
// offer's description term (its parameter line switched off); "Not Found" and no icon without a reward
// definition or a chest.

#include "meta/shop/AShopRewardsDefinitionDisplay.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

#include <memory>

namespace quarnis {

class ShopChestRewardsDefinitionDisplay : public AShopRewardsDefinitionDisplay {
public:
    engine::Ref<engine::RichTextLabel> Name;
    engine::Ref<engine::Image> Icon;
    engine::Ref<platform::localisation::LabelLocalizer> Description;
    engine::Ref<engine::SceneObject> DescriptionParameter;

    // A reward of another kind than a chest shows nothing.
    void Initialize(const std::shared_ptr<QNVirtualCurrencyOfferDefinition>& offerDefinition) override;

    template <class V>
    void Fields(V& v) {
        AShopRewardsDefinitionDisplay::Fields(v);
        v("Name", Name);
        v("Icon", Icon);
        v("Description", Description);
        v("DescriptionParameter", DescriptionParameter);
    }

private:
    void ShowNotFound();
};

} // namespace quarnis
