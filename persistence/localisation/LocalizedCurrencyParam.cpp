#include "persistence/localisation/LocalizedCurrencyParam.h"

#include "persistence/localisation/RelocalizeLabel.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LocalizedCurrencyParam, "Vanto.Localisation.LocalizedCurrencyParam", "Vanto",
                     engine::ScriptBehaviour);

void LocalizedCurrencyParam::SetCurrencyAmount(std::shared_ptr<quarnis::CurrencyAmount<int>> amount) {
    _currencyAmount = std::move(amount);
    Format();
    RelocalizeLabelOf(*this);
}

std::optional<std::string> LocalizedCurrencyParam::GetParameterValue(std::string_view name) {
    if (CheckParamName && name != ParamName) return std::nullopt;
    if (!_paramValue) Format();
    return _paramValue;
}

void LocalizedCurrencyParam::Format() {
    // Without an amount there is nothing to show; without a preset the bare number.
    if (!_currencyAmount) {
        _paramValue = std::string();
    } else if (!DisplayPreset) {
        _paramValue = std::to_string(_currencyAmount->Value());
    } else {
        _paramValue = DisplayPreset->GetParamValue(*_currencyAmount);
    }
}

} // namespace quarnis
