#include "persistence/localisation/UTCurrencyAmountParamSOPreset.h"

#include "persistence/localisation/RichTextBuilder.h"

#include "engine/assets/DescribedTypeOf.h"

#include <charconv>
#include <string_view>

namespace quarnis {

ENGINE_REGISTER_TYPE(UTCurrencyAmountParamSOPreset, "Vanto.Localisation.UTCurrencyAmountParamSOPreset", "Vanto",
                     engine::Asset);

namespace {

// Plain decimal, or with a sign: "+" before a positive number, "-" before a negative one, "0" bare.
std::string_view Number(int value, bool showSign, char (&buffer)[16]) {
    char* start = buffer;
    if (showSign && value > 0) *start++ = '+';
    const auto written = std::to_chars(start, buffer + sizeof buffer, value);
    return std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer));
}

} // namespace

std::string UTCurrencyAmountParamSOPreset::GetParamValue(const CurrencyAmount<int>& amount) const {
    char buffer[16];
    const std::shared_ptr<ABaseCurrencyDefinition>& currency = amount.CurrencyDefinition();
    if (!currency) return std::string(Number(amount.Value(), false, buffer));

    RichTextBuilder& builder = RichTextBuilder::CachedBuilder();
    builder.Reset();
    if (_BoldText) builder.BeginBold();
    const std::string_view number = Number(amount.Value(), _ShowNumberSign, buffer);
    if (_ChangeTextColor && _TextColorID) {
        builder.BeginColorRGB(currency->GetColor(_TextColorID)).AddText(number).EndColor();
    } else {
        builder.AddText(number);
    }
    if (_BoldText) builder.EndBold();
    if (_SpriteNameID) {
        const std::string spriteName = currency->GetSpriteName(_SpriteNameID);
        if (_ChangeIconColor && _IconColorID) {
            builder.AddRichTextColoredRGBSprite(spriteName, currency->GetColor(_IconColorID));
        } else {
            builder.AddRichTextSprite(spriteName);
        }
    }
    return builder.Export(true);
}

} // namespace quarnis
