#pragma once
// Shows a rolled currency offer: the currency's name, the offer's sprite or else the currency's normal
// sprite, and the offer's translated description; "Not Found" and no icon without a reward.

#include "meta/shop/AShopRewardsInstanceDisplay.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

class ShopCurrencyRewardsInstanceDisplay : public AShopRewardsInstanceDisplay {
public:
    engine::Ref<engine::RichTextLabel> Name;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::RichTextLabel> Description;

    // A reward of another kind than an int currency shows nothing.
    void Initialize(const std::shared_ptr<QNVirtualCurrencyOfferDefinition>& offerDefinition,
                    const std::shared_ptr<IRewardInstance>& reward) override;

    template <class V>
    void Fields(V& v) {
        AShopRewardsInstanceDisplay::Fields(v);
        v("Name", Name);
        v("Icon", Icon);
        v("Description", Description);
    }
};

} // namespace quarnis
