/*
 * Maps the title, description and price of a purchase display onto three optional text widgets.
 * The strings are not stored here: setters write to the widget and getters read back what it
 * currently holds. The two static helpers carry the null check for all of them.
 */
#pragma once
// A purchase display over text fields; a part without its field is left out.

#include "services/purchasing/views/AIAPPurchaseDisplay.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace quarnis {

class IAPPurchaseDisplay : public AIAPPurchaseDisplay {
public:
    engine::Ref<engine::Text> TitleText, DescriptionText, PriceText;

    // Asked anew on each call, so assigning or clearing a field takes effect without further
    // setup.
    bool TitleEnabled() const override { return TitleText.Get() != nullptr; }
    bool DescriptionEnabled() const override { return DescriptionText.Get() != nullptr; }
    bool PriceEnabled() const override { return PriceText.Get() != nullptr; }
    std::string Title() const override { return TextOf(TitleText); }
    void SetTitle(const std::string& title) override { SetTextOf(TitleText, title); }
    std::string Description() const override { return TextOf(DescriptionText); }
    void SetDescription(const std::string& description) override { SetTextOf(DescriptionText, description); }
    std::string Price() const override { return TextOf(PriceText); }
    void SetPrice(const std::string& price) override { SetTextOf(PriceText, price); }

    template <class V>
    void Fields(V& v) {
        AIAPPurchaseDisplay::Fields(v);
        v("TitleText", TitleText);
        v("DescriptionText", DescriptionText);
        v("PriceText", PriceText);
    }

private:
    // An empty result can mean a missing field or an empty text; the matching Enabled method tells
    // them apart.
    static std::string TextOf(const engine::Ref<engine::Text>& field) {
        const engine::Text* text = field.Get();
        return text != nullptr ? text->GetText() : std::string();
    }
    // A value set while the field is missing is lost, not kept for later.
    static void SetTextOf(const engine::Ref<engine::Text>& field, const std::string& value) {
        if (engine::Text* text = field.Get()) text->SetText(value);
    }
};

} // namespace quarnis
