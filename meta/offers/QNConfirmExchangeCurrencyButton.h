#pragma once
// The confirm-exchange button of a currency bundle of the game's basic offers: its definition and
// instance blocks show the bundle's currency title, the offer's sprite (else the currency's) and the
// offer's translated description.

#include "meta/offers/AQNConfirmOfferExchangeButton.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

class QNConfirmExchangeCurrencyButton : public AQNConfirmOfferExchangeButton {
public:
    static constexpr const char* NotFoundText = "Not Found";

    engine::Ref<engine::SceneObject> InstParent;
    engine::Ref<engine::RichTextLabel> InstName;
    engine::Ref<engine::Image> InstIcon;
    engine::Ref<engine::RichTextLabel> InstDescription;
    engine::Ref<engine::SceneObject> DefParent;
    engine::Ref<engine::RichTextLabel> DefName;
    engine::Ref<engine::Image> DefIcon;
    engine::Ref<engine::RichTextLabel> DefDescription;

    // An offer that is not one of the game's currency offers is an invalid-cast error.
    void ShowRewardDefinitionGraphic(const std::shared_ptr<IRewardDefinition>& rewardDefinition) override;
    void ShowRewardInstanceGraphic(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    void HideRewardInstanceGraphic() override;
    void HideRewardDefinitionGraphic() override;
    bool ShouldClaimAgain() const override { return false; }

    template <class V>
    void Fields(V& v) {
        AQNConfirmOfferExchangeButton::Fields(v);
        v("InstParent", InstParent);
        v("InstName", InstName);
        v("InstIcon", InstIcon);
        v("InstDescription", InstDescription);
        v("DefParent", DefParent);
        v("DefName", DefName);
        v("DefIcon", DefIcon);
        v("DefDescription", DefDescription);
    }

private:
    struct Block {
        engine::SceneObject* parent;
        engine::RichTextLabel* name;
        engine::Image* icon;
        engine::RichTextLabel* description;
    };
    Block InstanceBlock() const { return {InstParent.Get(), InstName.Get(), InstIcon.Get(), InstDescription.Get()}; }
    Block DefinitionBlock() const { return {DefParent.Get(), DefName.Get(), DefIcon.Get(), DefDescription.Get()}; }
    void Fill(const Block& block, const std::shared_ptr<IRewardInstance>& rolled) const;
    void HideParent(engine::SceneObject* parent, const engine::SceneObject* other) const;
};

} // namespace quarnis
