#pragma once
// The base of the currency displays: the skin visuals of the shown currency (colours, sprites, title
// and description), refreshed whenever the display is shown.

#include "economy/currencies/CurrencyVisualSwitchPreset.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyColorID.h"
#include "economy/records/CurrencySpriteID.h"

#include "view/behaviours/AViewBehaviour.h"

#include "core/data/ToggleableField.h"

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quarnis {

class ABaseCurrencyDisplay : public AViewBehaviour {
public:
    using TextField = Vanto::DataStructures::ToggleableField<engine::Ref<engine::RichTextLabel>>;
    using ColorPreset = CurrencyVisualSwitchPreset<engine::Ref<engine::Graphic>, std::shared_ptr<CurrencyColorID>>;
    using SpritePreset = CurrencyVisualSwitchPreset<engine::Ref<engine::Image>, std::shared_ptr<CurrencySpriteID>>;

    static constexpr std::string_view UNKNOWN_TEXT = "N/A";

    TextField _TitleText;
    TextField _DescriptionText;
    std::vector<ColorPreset> _UpdatedGraphicColors;
    std::vector<SpritePreset> _UpdatedImageSprites;

    virtual std::shared_ptr<ABaseCurrencyDefinition> CurrencyDefinition() const = 0;
    virtual void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) = 0;
    // Every enabled preset takes the skin's colour or sprite for its id (an id the skin lacks leaves
    // its element); the title and description show the currency's, or "N/A" without a currency.
    virtual void UpdateVisual();

    template <class V>
    void Fields(V& v) {
        v("_TitleText", _TitleText);
        v("_DescriptionText", _DescriptionText);
        v("_UpdatedGraphicColors", _UpdatedGraphicColors);
        v("_UpdatedImageSprites", _UpdatedImageSprites);
    }

protected:
    ABaseCurrencyDisplay() = default;

    void OnShow() override;

    // The label of a switched-on field, or none.
    static engine::RichTextLabel* LabelOf(const TextField& field) {
        return field.IsToggled() ? field.Field().Get() : nullptr;
    }
};

} // namespace quarnis
