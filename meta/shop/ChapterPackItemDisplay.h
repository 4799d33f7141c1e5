#pragma once
// One chapter pack: its title and description with the chapter's name, its reward and the purchase
// button bound to its store product.

#include "meta/shop/ChapterPackOfferDefinition.h"

#include "services/purchasing/views/IAPPurchaseButton.h"

#include "economy/ui/RewardDefinitionDisplayController.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

class ChapterPackItemDisplay : public ParentViewBehaviour {
public:
    engine::Ref<engine::RichTextLabel> offerTitle;
    engine::Ref<engine::RichTextLabel> offerDescription;
    engine::Ref<RewardDefinitionDisplayController> rewardDisplay;
    engine::Ref<IAPPurchaseButton> purchaseButton;

    // Nothing for none.
    void SetOffer(const std::shared_ptr<ChapterPackOfferDefinition>& offer);

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("offerTitle", offerTitle);
        v("offerDescription", offerDescription);
        v("rewardDisplay", rewardDisplay);
        v("purchaseButton", purchaseButton);
    }
};

} // namespace quarnis
