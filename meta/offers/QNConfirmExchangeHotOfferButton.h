/*
 * Keeps two parallel sets of widget references, one per block, and bundles the set in question
 * into a Block just before use, so the same fill and not-found code serves both. The title term,
 * the currency texts and the parameter provider are shared by the two blocks. The overrides extend
 * the base class's exchange, show and hide steps, and Fields passes the references and texts to a
 * visitor.
 */
#pragma once
// The confirm-exchange button of a daily deal: its blocks show the deals' title and the deal's own
// description, whose parameter names the currency it is priced in; after a purchase the daily deals are
// announced again, so that the deal's tile shows it bought.

#include "meta/offers/AQNConfirmOfferExchangeButton.h"

#include "persistence/localisation/LocalizedTermSelector.h"
#include "persistence/localisation/UniversalParamProvider.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/localisation/LocalizedString.h"

#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

// A forward declaration is enough because this header only uses a pointer; the dynamic_cast in the
// implementation needs the full type.
class CurrencyDealDefinition;

class QNConfirmExchangeHotOfferButton : public AQNConfirmOfferExchangeButton {
public:
    static constexpr const char* NotFoundText = "Not Found";

    // Fill switches this object off, and nothing in this class switches it on again.
    engine::Ref<engine::SceneObject> VideoBtn;
    engine::Ref<engine::SceneObject> InstParent;
    engine::Ref<engine::RichTextLabel> InstName;
    // A localizer rather than a plain label: it is given a term, whereas the name label is given
    // finished text.
    engine::Ref<platform::localisation::LabelLocalizer> InstDescription;
    engine::Ref<engine::SceneObject> DefParent;
    engine::Ref<engine::RichTextLabel> DefName;
    engine::Ref<platform::localisation::LabelLocalizer> DefDescription;
    // Translated anew at each fill and used as the title of both blocks.
    LocalizedTermSelector HotOffersTerm;
    // Receives the currency text as PARAM1 before the description's term is set.
    engine::Ref<UniversalParamProvider> currencySpecifier;
    // Used for a deal without a coin price; CoinsLocalize is used for one with it.
    platform::localisation::LocalizedString GemsLocalize;
    platform::localisation::LocalizedString CoinsLocalize;

    bool HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
                        const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) override;
    void ShowRewardDefinitionGraphic(const std::shared_ptr<IRewardDefinition>& rewardDefinition) override;
    void ShowRewardInstanceGraphic(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    void HideRewardInstanceGraphic() override;
    void HideRewardDefinitionGraphic() override;
    bool ShouldClaimAgain() const override { return false; }
    // The enum is written with its namespace because this method has the same name and hides it
    // inside the class.
    quarnis::PurchaseType PurchaseType() const override { return quarnis::PurchaseType::DailyDeal; }

    // Base fields are visited first. The strings are the names the visitor sees, so renaming a
    // member does not change them unless the string is edited too.
    template <class V>
    void Fields(V& v) {
        AQNConfirmOfferExchangeButton::Fields(v);
        v("VideoBtn", VideoBtn);
        v("InstParent", InstParent);
        v("InstName", InstName);
        v("InstDescription", InstDescription);
        v("DefParent", DefParent);
        v("DefName", DefName);
        v("DefDescription", DefDescription);
        v("HotOffersTerm", HotOffersTerm);
        v("currencySpecifier", currencySpecifier);
        v("GemsLocalize", GemsLocalize);
        v("CoinsLocalize", CoinsLocalize);
    }

private:
    // Non-owning pointers fetched from the references for a single call; any of them may be null,
    // so users must test each one.
    struct Block {
        engine::SceneObject* parent;
        engine::RichTextLabel* name;
        platform::localisation::LabelLocalizer* description;
    };
    // Aggregate initialisation goes by position: parent, name, description, in the order Block
    // declares them.
    Block InstanceBlock() const { return {InstParent.Get(), InstName.Get(), InstDescription.Get()}; }
    Block DefinitionBlock() const { return {DefParent.Get(), DefName.Get(), DefDescription.Get()}; }
    static void ShowNotFound(const Block& block);
    // The title, and the deal's description or, without one, no description.
    void Fill(const Block& block, const CurrencyDealDefinition* deal);
};

} // namespace quarnis
