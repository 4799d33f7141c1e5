#include "equipment/items/TokenCurrencyDefinition.h"

#include <string_view>

namespace quarnis {

std::string TokenCurrencyDefinition::CurrencyDescription() const {
    constexpr std::string_view kParameter = "{[PARAM1]}";
    std::string text = BackendCurrencyDefinitionInt::CurrencyDescription();
    const std::string value = std::to_string(tokenValue);
    // The search resumes behind the inserted digits, so replaced text is not scanned again. A
    // description without the parameter comes back unchanged.
    for (std::size_t at = text.find(kParameter); at != std::string::npos; at = text.find(kParameter, at + value.size()))
        text.replace(at, kParameter.size(), value);
    return text;
}

} // namespace quarnis
